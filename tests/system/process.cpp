/*
 * Forks children, runs a function or a program in them and collects how they ended. `Signal`,
 * `Running` and `Wait` all go through `Reap`, which keeps the status from the one successful
 * `waitpid`; from then on the id is not used again, since the system may give it to another
 * process.
 */
#include "system/process.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <system_error>
#include <thread>

namespace dustwell {
namespace {

using namespace std::chrono_literals;

constexpr int kSignalled = 128;
constexpr int kNotFound = 127;

[[noreturn]] void Execute(std::vector<std::string>& command, const std::filesystem::path& output) {
  const int file = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  dup2(file, STDOUT_FILENO);
  dup2(file, STDERR_FILENO);
  std::vector<char*> arguments;
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);
  execvp(arguments[0], arguments.data());
  // Reached only if `execvp` failed. The reason goes to the output file, as stderr already points
  // there.
  std::perror(arguments[0]);
  _exit(kNotFound);
}

}  // namespace

void DropRoot() {
  constexpr uid_t kNobody = 65534;
  if (geteuid() == 0 && setuid(kNobody) != 0) _exit(kNotFound);
}

Process::Process(const std::function<void()>& body) : id_(fork()) {
  if (id_ < 0) throw std::system_error(errno, std::generic_category(), "fork");
  if (id_ > 0) return;
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  // The child never leaves this constructor. `_exit` spares it the exit handlers and unflushed
  // buffers that it copied from the test.
  body();
  _exit(0);
}

Process::Process(std::vector<std::string> command, const std::filesystem::path& output,
                 const std::function<void()>& prepare)
    : Process([&] {
        // Runs before the output is redirected and the program loaded; resource limits and ignored
        // signals set here carry over to the program.
        if (prepare) prepare();
        Execute(command, output);
      }) {}

Process::~Process() {
  Signal(SIGKILL);
  Wait();
}

void Process::Signal(int signal) {
  // An ended child that is not yet reaped keeps its id, so the signal can't reach a stranger.
  if (Running()) kill(id_, signal);
}

bool Process::Running() {
  Reap(WNOHANG);
  return !status_;
}

int Process::Wait() {
  while (!status_) Reap(0);
  return *status_;
}

void Process::Reap(int options) {
  int status = 0;
  if (status_ || waitpid(id_, &status, options) != id_) return;
  // An exit with 1 gives 1; an end by SIGKILL, which is 9, gives 137.
  status_ = WIFEXITED(status) ? WEXITSTATUS(status) : kSignalled + WTERMSIG(status);
}

bool MountReadOnly(const std::filesystem::path& folder) {
  const char* path = folder.c_str();
  // The order matters: a mount namespace of its own, then no propagation back to the system's,
  // then the folder bound onto itself so that it is a mount which can be made read-only.
  return unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
         mount(path, path, nullptr, MS_BIND, nullptr) == 0 &&
         mount(nullptr, path, nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
}

bool Eventually(const std::function<bool()>& done) {
  const auto deadline = std::chrono::steady_clock::now() + 2min;
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(1ms);
  }
  return true;
}

}  // namespace dustwell
