#pragma once

#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>

#include "platform/storage/data_folder.h"

namespace dustwell {

/// When the bytes given to a `BackgroundWriter` go to the device.
enum class Writing {
  OffThread,  ///< On a thread of the writer's, so that no frame waits for the device.
  InCall,     ///< Before `Write` returns: where there are no threads to spare, or where each step must find its save
              ///< written, as scripted play does so that what it sees follows from its inputs alone.
};

#ifdef __EMSCRIPTEN__
/// A page has no threads of its own.
inline constexpr Writing kDeviceWriting = Writing::InCall;
#else
inline constexpr Writing kDeviceWriting = Writing::OffThread;
#endif

/// Writes one file of a data folder, off the caller's thread unless told otherwise, so that no frame waits for the
/// device. Bytes given while a write is under way wait for it, and only the newest of them are written next: each
/// write holds what came before. A kill loses no more than the writes still to be done, which a write on the caller's
/// thread would have lost too.
class BackgroundWriter {
 public:
  BackgroundWriter(DataFolder folder, std::string file, Writing writing = kDeviceWriting)
      : folder_(std::move(folder)), file_(std::move(file)), writing_(writing) {}
  /// Waits for the writes that it has been given.
  ~BackgroundWriter();
  BackgroundWriter(const BackgroundWriter&) = delete;
  BackgroundWriter& operator=(const BackgroundWriter&) = delete;

  void Write(std::string bytes);
  /// Waits until all that it has been given is on the device, or has failed.
  void Finish();
  /// How the last write that ended since the last call went; nothing if none has ended.
  std::optional<std::error_code> TakeOutcome();

 private:
  void Work();

  const DataFolder folder_;
  const std::string file_;
  const Writing writing_;
  std::mutex mutex_;
  std::condition_variable idle_;
  std::optional<std::string> next_;
  /// A thread is at work. One is started for each run of writes, and ends with it, so that none is left over in a
  /// copy of the process.
  bool working_ = false;
  std::optional<std::error_code> outcome_;
};

}  // namespace dustwell
