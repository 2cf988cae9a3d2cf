/*
 * Plays the part of the user from a parsed script, with next_ as the place in it. Wait runs the
 * steps before the next input and then returns that input, so checks and file writes see the
 * display as it stands when the program waits. Poll draws on a separate queue, filled by `ahead`
 * lines. A failed step or an exhausted script goes to Stop, and a hand-over passes on the place
 * and the unpolled keys.
 */
#include "platform/hosts/script_host.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/hosts/carry_over.h"
#include "platform/rendering.h"

namespace vardune {
namespace {

// The index of the next step, then the keys that wait for a poll.
constexpr char kPlaceVariable[] = "VARDUNE_CARRIED_SCRIPT";

}  // namespace

ScriptHost::ScriptHost(std::string_view script) : steps_(ParseScript(script)) {
  const std::vector<int> place = TakeCarriedOver(kPlaceVariable);
  if (place.empty()) return;
  // The index counts parsed steps, not lines, so it fits only if this program reads the same
  // script. Carried numbers {7, 27} mean: go on at step 7, with key 27 waiting for a poll.
  next_ = place.front();
  ahead_.assign(place.begin() + 1, place.end());
}

// The limit is ignored: a timed wait gets the next input at once and never times out.
Input ScriptHost::Wait(std::optional<Duration>) {
  RunUpToInput();
  if (HasRunOut()) {
    // Stop must not return here, for the index below would then lie past the last step.
    Stop(kScriptRanOut,
         "The program waits and the script has run out.\n" + ScreenText(TheDisplay()));
  }
  return steps_[next_++].Given;
}

// Stops at the first step of another kind, so a poll never runs an `expect` or uses up a `key`. Of
// "ahead A B" this poll returns A and the next one B.
std::optional<KeyCode> ScriptHost::Poll() {
  // An `ahead` line may stand before the key that starts a long run, or directly after it.
  while (!HasRunOut() && steps_[next_].Kind == StepKind::kAhead) Run(steps_[next_++]);
  if (ahead_.empty()) return std::nullopt;
  const KeyCode code = ahead_.front();
  ahead_.pop_front();
  return code;
}

void ScriptHost::BeforeHandOver(std::string_view) {
  std::vector<int> place(ahead_.begin(), ahead_.end());
  place.insert(place.begin(), static_cast<int>(next_));
  CarryOver(kPlaceVariable, place);
}

void ScriptHost::Stop(int status, const std::string& report) {
  std::fputs(report.c_str(), stderr);
  std::exit(status);
}

void ScriptHost::RunUpToInput() {
  while (!HasRunOut() && steps_[next_].Kind != StepKind::kInput) Run(steps_[next_++]);
}

void ScriptHost::Run(const ScriptStep& step) {
  switch (step.Kind) {
    case StepKind::kAhead:
      return ahead_.push_back(step.Given.Key);
    case StepKind::kPointer:
      pointer_ = step.Cell;
      return;
    case StepKind::kExpect:
      if (ScreenText(TheDisplay()).find(step.Text) != std::string::npos) return;
      return Fail(step, "the screen does not hold");
    case StepKind::kScreen:
      return WriteFile(step, ScreenText(TheDisplay()));
    case StepKind::kPicture:
      return WriteFile(step, EncodePng(RenderDisplay(TheDisplay())));
    // Meant for kBadLine; kInput never gets here, since both callers stop before it.
    default:
      return Fail(step, "cannot understand");
  }
}

void ScriptHost::Fail(const ScriptStep& step, const std::string& problem) {
  Stop(kScriptFailed, "Script line " + std::to_string(step.Line) + ": " + problem + " \"" +
                          step.Text + "\"\n" + ScreenText(TheDisplay()));
}

void ScriptHost::WriteFile(const ScriptStep& step, const std::string& bytes) {
  std::ofstream file(step.Text, std::ios::binary);
  // The flush is part of the test because a write error may show only when the buffer is emptied.
  // A file that could not be opened fails here too.
  if (!(file << bytes << std::flush)) Fail(step, "cannot write");
}

std::unique_ptr<Host> OpenScriptHost() {
  const char* path = std::getenv("VARDUNE_SCRIPT");
  std::ostringstream script;
  // Unset and empty are treated alike: the script is empty, and the first Wait ends with
  // kScriptRanOut.
  if (path != nullptr && *path != '\0') {
    std::ifstream file(path);
    if (!file) {
      std::fprintf(stderr, "Cannot read the script %s\n", path);
      std::exit(kScriptFailed);
    }
    script << file.rdbuf();
  }
  return std::make_unique<ScriptHost>(script.str());
}

}  // namespace vardune
