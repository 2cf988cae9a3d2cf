// Driving screens inside the test's own process.
//
//   ScriptedUser user("expect Discharge\n type 12.5\n key Enter");
//   EXPECT_EQ(AskDischarge(), 12.5F);
//   EXPECT_TRUE(user.IsDone());
#pragma once

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display.h"
#include "platform/speaker.h"

namespace vardune {

// Thrown where a program would exit. The screen is left as it was, unless unwinding restores it.
struct ScriptRanOut : std::runtime_error {
  using runtime_error::runtime_error;
};
struct ScriptFailed : std::runtime_error {
  using runtime_error::runtime_error;
};
struct ProgramEnded {};
struct HandedOver {
  std::string Executable;
};

// Clears the display and the devices, and answers every wait from the script until its scope ends.
class ScriptedUser {
 public:
  explicit ScriptedUser(std::string_view script = "");
  ScriptedUser(const ScriptedUser&) = delete;
  ScriptedUser& operator=(const ScriptedUser&) = delete;
  ~ScriptedUser();

  // Goes on with another script; the display stays.
  void Then(std::string_view script);

  // Runs the lines before the next key, and tells whether that was the end of the script.
  bool IsDone();

  // What has sounded so far, without the silent pauses.
  const std::vector<Tone>& Tones() const { return tones_; }

  // The display at each wait so far, for looking at what was gone when the call returned.
  const std::vector<Display>& Seen() const { return seen_; }

  // Runs `action` at the `wait`-th wait from now (1 is the next), after its display is seen and
  // before it takes its key: for changing a file while a screen shows it.
  void AtWait(std::size_t wait, std::function<void()> action) {
    actions_[seen_.size() + wait] = std::move(action);
  }

 private:
  class TestHost;

  TestHost* host_ = nullptr;
  std::vector<Tone> tones_;
  std::vector<Display> seen_;
  std::map<std::size_t, std::function<void()>> actions_;
};

// Row 1..25 of the text screen: 80 characters of code page 437.
std::string ScreenRow(int row, const Display& display = TheDisplay());
Attribute ColorAt(int row, int column, const Display& display = TheDisplay());
bool ScreenHolds(std::string_view text, const Display& display = TheDisplay());

}  // namespace vardune
