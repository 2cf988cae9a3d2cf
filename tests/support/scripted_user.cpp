/*
 * Drives screens from a script inside the test's own process. The installed host notes the display
 * at each wait, runs an action that is due, and then lets ScriptHost supply the input; where a
 * program would stop, it throws. Displays, tones and actions belong to the user, not to the host,
 * so they outlast a change of script and the waits are numbered on.
 */
#include "support/scripted_user.h"

#include "platform/hosts/script_host.h"

namespace vardune {

class ScriptedUser::TestHost : public ScriptHost {
 public:
  TestHost(ScriptedUser& user, std::string_view script) : ScriptHost(script), user_(user) {}

  Input Wait(std::optional<Duration> limit) override {
    // The display is stored first, so the size is this wait's number, counted from 1. After two
    // waits, AtWait(1) files its action under 3, and the third wait finds it.
    user_.seen_.push_back(TheDisplay());
    if (const auto action = user_.actions_.find(user_.seen_.size()); action != user_.actions_.end())
      action->second();
    return ScriptHost::Wait(limit);
  }

  void Play(Tone tone) override {
    if (tone.Frequency != 0) user_.tones_.push_back(tone);
  }

  void BeforeHandOver(std::string_view executable) override {
    throw HandedOver{std::string(executable)};
  }

  void BeforeEnd() override {
    // Lines left before the next key still run, so a failing one is reported instead of the normal
    // end.
    RunUpToInput();
    throw ProgramEnded{};
  }

  bool IsDone() {
    RunUpToInput();
    return HasRunOut();
  }

 private:
  void Stop(int status, const std::string& report) override {
    if (status == kScriptRanOut) throw ScriptRanOut(report);
    throw ScriptFailed(report);
  }

  ScriptedUser& user_;
};

ScriptedUser::ScriptedUser(std::string_view script) {
  SetScreenMode(ScreenMode::kText);
  TheDevices() = {};
  Then(script);
}

ScriptedUser::~ScriptedUser() { SetHost(nullptr); }

void ScriptedUser::Then(std::string_view script) {
  auto host = std::make_unique<TestHost>(*this, script);
  // SetHost takes the ownership; the plain pointer is kept for IsDone.
  host_ = host.get();
  SetHost(std::move(host));
}

bool ScriptedUser::IsDone() { return host_->IsDone(); }

std::string ScreenRow(int row, const Display& display) {
  std::string text;
  for (int column = 0; column < kScreenColumns; ++column) {
    text += display.Cells.at((row - 1) * kScreenColumns + column).Character;
  }
  return text;
}

Attribute ColorAt(int row, int column, const Display& display) {
  return display.Cells.at((row - 1) * kScreenColumns + column - 1).Color;
}

bool ScreenHolds(std::string_view text, const Display& display) {
  for (int row = 1; row <= kScreenRows; ++row) {
    if (ScreenRow(row, display).find(text) != std::string::npos) return true;
  }
  return false;
}

}  // namespace vardune
