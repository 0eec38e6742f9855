#pragma once

#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/sdl/artwork.h"

namespace dustwell {

/// Rasterises art on worker threads, in the order asked. The threads start with the first job.
class RasterPool {
 public:
  std::future<Owned<SDL_Surface>> Rasterize(std::shared_ptr<const Artwork> artwork, int width);

 private:
  void Work(const std::stop_token& stop);

  std::mutex mutex_;
  std::condition_variable_any wake_;
  std::deque<std::packaged_task<Owned<SDL_Surface>()>> jobs_;
  std::vector<std::jthread> workers_;
};

}  // namespace dustwell
