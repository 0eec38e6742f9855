#pragma once

#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/sdl/artwork.h"

namespace dustwell {

/// Rasterises art on worker threads, in the order asked. The threads start with the first job, and are stopped and
/// joined with the pool; jobs not yet begun are dropped then. A browser has no threads to give: there each job is done
/// when it is asked for.
class RasterPool {
 public:
  RasterPool() = default;
  RasterPool(const RasterPool&) = delete;
  RasterPool& operator=(const RasterPool&) = delete;
  ~RasterPool();

  std::future<Owned<SDL_Surface>> Rasterize(std::shared_ptr<const Artwork> artwork, int width);

 private:
  void Work();

  std::mutex mutex_;
  std::condition_variable wake_;
  bool stopping_ = false;  ///< Under `mutex_`, so that no worker misses the wake-up that goes with it.
  std::deque<std::packaged_task<Owned<SDL_Surface>()>> jobs_;
  std::vector<std::thread> workers_;
};

}  // namespace dustwell
