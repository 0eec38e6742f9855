#pragma once

#include <sys/resource.h>

#include <csignal>
#include <filesystem>

namespace dustwell {

/// A plain file, of no size, whose every read fails as a failing device's does: the memory of the process that reads
/// it, from the address 0 on, which is never there.
inline constexpr const char* kFailingFile = "/proc/self/mem";

/// While it lasts, no file of this process can grow by a byte: every write of a save fails, as on a full device.
class FullDisk {
 public:
  FullDisk() : signal_(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &usual_);
    const rlimit none{0, usual_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &none);
  }
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &usual_);
    std::signal(SIGXFSZ, signal_);
  }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

 private:
  rlimit usual_{};
  void (*signal_)(int);
};

}  // namespace dustwell
