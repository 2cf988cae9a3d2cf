/*
 * Starts a program with its output and errors going to two files in memory, which the test can
 * read while the program runs or after it ends. The files must exist before the fork, so that
 * parent and child share them; the order of the members ensures this.
 */
#include "support/child_process.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <stdexcept>

namespace vardune {
namespace {

constexpr int kCouldNotStart = 127;

std::string ReadAll(int file) {
  std::string bytes;
  char block[4096];
  // The child shares the file position, so a plain read would move the place where it writes next.
  // pread leaves it alone and starts from the first byte at each call.
  for (ssize_t length; (length = pread(file, block, sizeof block, bytes.size())) > 0;) {
    bytes.append(block, length);
  }
  return bytes;
}

// A file in memory that the child writes to and the test reads; fails before anything is started.
int MemoryFile(const char* name) {
  const int file = memfd_create(name, MFD_CLOEXEC);
  if (file < 0) throw std::runtime_error(std::string("cannot make the memory file ") + name);
  return file;
}

[[noreturn]] void Become(const std::vector<std::string>& command, const Environment& variables) {
  prctl(PR_SET_PDEATHSIG, SIGTERM);  // A test that is killed leaves nothing running.
  // Cleared before the caller's variables are set, so a test can still pass any of these on
  // purpose.
  for (const char* name : {"VARDUNE_DISPLAY", "VARDUNE_SCRIPT", "VARDUNE_ADAPTER", "VARDUNE_DRIVES",
                           "DISPLAY", "WAYLAND_DISPLAY"}) {
    unsetenv(name);
  }
  for (const auto& [name, value] : variables) setenv(name.c_str(), value.c_str(), 1);
  std::vector<char*> arguments;
  for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
  arguments.push_back(nullptr);
  execvp(arguments[0], arguments.data());
  perror(arguments[0]);
  // Reached only if execvp fails. Unlike exit, _exit does not run the test's own exit handlers or
  // flush its buffers a second time.
  _exit(kCouldNotStart);
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& command, const Environment& variables)
    : output_(MemoryFile("output")), errors_(MemoryFile("errors")), id_(fork()) {
  if (id_ < 0) throw std::runtime_error("cannot start " + command.front());
  if (id_ > 0) return;
  // A child whose input or output cannot be set up would talk to the test's own streams.
  const int nothing = open("/dev/null", O_RDONLY | O_CLOEXEC);
  if (nothing < 0 || dup2(nothing, STDIN_FILENO) < 0 || dup2(output_, STDOUT_FILENO) < 0 ||
      dup2(errors_, STDERR_FILENO) < 0) {
    _exit(kCouldNotStart);
  }
  Become(command, variables);
}

ChildProcess::~ChildProcess() {
  // Once the child has been waited for, its id may belong to another process and must not be
  // signalled.
  if (status_ < 0) kill(id_, SIGTERM);
  Wait();
  close(output_);
  close(errors_);
}

int ChildProcess::Wait() {
  int ending = 0;
  if (status_ < 0 && waitpid(id_, &ending, 0) == id_) {
    // A child ended by SIGTERM, signal 15, gives 143. The status is kept, so a second Wait returns
    // it at once.
    status_ = WIFEXITED(ending) ? WEXITSTATUS(ending) : 128 + WTERMSIG(ending);
  }
  return status_;
}

std::string ChildProcess::Output() const { return ReadAll(output_); }
std::string ChildProcess::Errors() const { return ReadAll(errors_); }

}  // namespace vardune
