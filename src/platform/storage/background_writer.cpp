#include "platform/storage/background_writer.h"

#include <thread>
#include <utility>

namespace dustwell {

BackgroundWriter::~BackgroundWriter() { Finish(); }

void BackgroundWriter::Write(std::string bytes) {
  const std::lock_guard lock(mutex_);
  if (writing_ == Writing::InCall) {
    outcome_ = folder_.Write(file_, bytes);
    return;
  }
  next_ = std::move(bytes);
  if (std::exchange(working_, true)) return;
  std::thread([this] { Work(); }).detach();
}

void BackgroundWriter::Finish() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return !working_; });
}

std::optional<std::error_code> BackgroundWriter::TakeOutcome() {
  const std::lock_guard lock(mutex_);
  return std::exchange(outcome_, std::nullopt);
}

void BackgroundWriter::Work() {
  std::unique_lock lock(mutex_);
  while (next_) {
    const std::string bytes = *std::exchange(next_, std::nullopt);
    lock.unlock();
    const std::error_code error = folder_.Write(file_, bytes);
    lock.lock();
    outcome_ = error;
  }
  // The last that this thread does with the object, which may be gone as soon as the lock is let go.
  working_ = false;
  idle_.notify_all();
}

}  // namespace dustwell
