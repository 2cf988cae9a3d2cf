/*
 * Polls until a wanted text turns up or a minute has passed. ComesToHold is the loop; ComesToRest
 * feeds it comparisons of two readings of /proc.
 */
#include "hosts/watching.h"

#include <chrono>
#include <fstream>
#include <thread>

namespace vardune {
namespace {

using namespace std::chrono_literals;

// Its state, and how often it has been given the processor.
std::string Activity(int process) {
  // For a process that has ended nothing can be read, and the result is empty.
  std::ifstream status("/proc/" + std::to_string(process) + "/status");
  std::string activity;
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("State") || line.find("ctxt_switches") != std::string::npos)
      activity += line;
  }
  return activity;
}

}  // namespace

testing::AssertionResult ComesToHold(const std::function<std::string()>& look,
                                     const std::string& wanted) {
  const auto end = std::chrono::steady_clock::now() + 1min;
  std::string seen;
  while (std::chrono::steady_clock::now() < end) {
    seen = look();
    // An empty `wanted` is found at the first look.
    if (seen.find(wanted) != std::string::npos) return testing::AssertionSuccess();
    std::this_thread::sleep_for(20ms);
  }
  return testing::AssertionFailure() << "\"" << wanted << "\" never appeared in:\n" << seen;
}

std::string OutputOf(const std::vector<std::string>& command, const Environment& variables) {
  ChildProcess child(command, variables);
  child.Wait();
  // Errors are joined in, so a failing command's message appears in the failure text of
  // ComesToHold.
  return child.Output() + child.Errors();
}

testing::AssertionResult ComesToRest(int process) {
  const auto look = [process] {
    const std::string before = Activity(process);
    std::this_thread::sleep_for(500ms);
    // Equal readings mean no context switch in half a second. A process that computes throughout
    // may match too, but its state is not "sleeping".
    return Activity(process) == before ? before : "awake";
  };
  return ComesToHold(look, "sleeping");
}

}  // namespace vardune
