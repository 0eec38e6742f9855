#include "platform/sdl/raster_pool.h"

#include <algorithm>

namespace dustwell {

std::future<Owned<SDL_Surface>> RasterPool::Rasterize(std::shared_ptr<const Artwork> artwork, int width) {
  static const unsigned kWorkers = std::clamp(std::thread::hardware_concurrency() / 2, 2u, 4u);
  while (workers_.size() < kWorkers) workers_.emplace_back([this](const std::stop_token& stop) { Work(stop); });

  const std::lock_guard lock(mutex_);
  jobs_.emplace_back([source = std::move(artwork), width] { return source->Rasterize(width); });
  wake_.notify_one();
  return jobs_.back().get_future();
}

void RasterPool::Work(const std::stop_token& stop) {
  while (!stop.stop_requested()) {
    std::unique_lock lock(mutex_);
    if (!wake_.wait(lock, stop, [this] { return !jobs_.empty(); })) return;
    auto job = std::move(jobs_.front());
    jobs_.pop_front();
    lock.unlock();
    job();
  }
}

}  // namespace dustwell
