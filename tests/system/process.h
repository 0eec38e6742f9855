#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace dustwell {

/// A child of the test. It is killed with this object, and with the test itself should that die first.
class Process {
 public:
  /// Runs `body` in a copy of this process.
  explicit Process(const std::function<void()>& body);
  /// Runs a program, with all that it prints going to `output`, after `prepare` has run in its process.
  Process(std::vector<std::string> command, const std::filesystem::path& output,
          const std::function<void()>& prepare = {});
  ~Process();
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;

  void Signal(int signal);
  bool Running();
  /// Its exit status as a shell gives it: 128 and the signal's number if one ended it.
  int Wait();

 private:
  void Reap(int options);

  pid_t id_;
  std::optional<int> status_;
};

/// Makes this process an ordinary user's, if it is root's, to whom permissions mean nothing. For a `Process` body.
void DropRoot();

/// Makes the folder, and what it holds, read-only for this process alone, as on a device that can't be written to.
/// For a `Process` body. False when the system won't.
bool MountReadOnly(const std::filesystem::path& folder);

/// Asks until `done` holds. False only after far longer than the busiest machine needs.
bool Eventually(const std::function<bool()>& done);

}  // namespace dustwell
