/*
 * Queues rasterising jobs under mutex_ for workers that take them from the front, and returns each
 * result through a future.
 */
#include "platform/sdl/raster_pool.h"

#include <algorithm>

namespace dustwell {

RasterPool::~RasterPool() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  // A job under way is finished first; the future of one still queued reports a broken promise.
  for (std::thread& worker : workers_) worker.join();
}

std::future<Owned<SDL_Surface>> RasterPool::Rasterize(std::shared_ptr<const Artwork> artwork, int width) {
#ifdef __EMSCRIPTEN__
  // A page has no threads of its own: the art is drawn in the frame that asks for it.
  std::packaged_task<Owned<SDL_Surface>()> job([&] { return artwork->Rasterize(width); });
  job();
  return job.get_future();
#else
  // 6 hardware threads give 3 workers, 16 give 4, and an unknown count (0) gives 2.
  static const unsigned kWorkers = std::clamp(std::thread::hardware_concurrency() / 2, 2u, 4u);
  while (workers_.size() < kWorkers) workers_.emplace_back([this] { Work(); });

  const std::lock_guard lock(mutex_);
  jobs_.emplace_back([source = std::move(artwork), width] { return source->Rasterize(width); });
  wake_.notify_one();
  // Taken under the lock, before a worker can remove the job.
  return jobs_.back().get_future();
#endif
}

void RasterPool::Work() {
  std::unique_lock lock(mutex_);
  while (true) {
    wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
    if (stopping_) return;
    auto job = std::move(jobs_.front());
    jobs_.pop_front();
    // Unlocked while it draws, so that others can queue and take jobs.
    lock.unlock();
    job();
    lock.lock();
  }
}

}  // namespace dustwell
