/*
 * Catches signals that would end the program and puts the terminal back before they do. Arming
 * stores what the handler needs in one static record, along with the actions that it replaces;
 * disarming, which the handler does too, sets those actions again.
 */
#include "platform/hosts/terminal_rescue.h"

#include <termios.h>
#include <unistd.h>

#include <csignal>

#include "platform/hosts/terminal_modes.h"

namespace vardune {
namespace {

constexpr int kFatalSignals[] = {SIGHUP,  SIGINT,  SIGQUIT, SIGTERM, SIGPIPE,
                                 SIGABRT, SIGSEGV, SIGBUS,  SIGFPE,  SIGILL};

// A signal handler has no arguments and must not allocate.
struct {
  termios Settings;
  std::string_view Reset;
  struct sigaction Previous[NSIG];
  char Stack[1 << 16];  // The program's own may be what has run out.
} rescue;

void Rescue(int signal) {
  [[maybe_unused]] const auto sent = write(STDOUT_FILENO, rescue.Reset.data(), rescue.Reset.size());
  tcsetattr(STDIN_FILENO, TCSANOW, &rescue.Settings);
  // Must come before the raise, so that the signal meets the action it would have met without the
  // rescue. It stays blocked until this handler returns.
  DisarmTerminalRescue();
  raise(signal);
}

}  // namespace

void ArmTerminalRescue(std::string_view reset) {
  rescue.Settings = UserTerminalModes();
  rescue.Reset = reset;
  stack_t stack{};
  sigaltstack(nullptr, &stack);
  if (stack.ss_flags & SS_DISABLE) {
    stack = {.ss_sp = rescue.Stack, .ss_size = sizeof rescue.Stack};
    sigaltstack(&stack, nullptr);
  }
  struct sigaction action {};
  action.sa_handler = Rescue;
  action.sa_flags = SA_ONSTACK;
  for (const int signal : kFatalSignals) {
    sigaction(signal, nullptr, &rescue.Previous[signal]);
    // A signal that was ignored before, as SIGHUP is under nohup, stays ignored.
    if (rescue.Previous[signal].sa_handler != SIG_IGN) sigaction(signal, &action, nullptr);
  }
}

void DisarmTerminalRescue() {
  for (const int signal : kFatalSignals) sigaction(signal, &rescue.Previous[signal], nullptr);
}

}  // namespace vardune
