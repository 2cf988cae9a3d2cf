// The host without a screen: a script supplies the keys and looks at the display.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/hosts/host.h"
#include "platform/hosts/script.h"

namespace vardune {

// The exit statuses of a program that a script stops.
constexpr int kScriptRanOut = 3;
constexpr int kScriptFailed = 4;

class ScriptHost : public Host {
 public:
  // Goes on from where the previous program left the script.
  explicit ScriptHost(std::string_view script);

  Input Wait(std::optional<Duration> limit) override;
  std::optional<KeyCode> Poll() override;
  void Play(Tone) override {}
  void BeforeHandOver(std::string_view executable) override;
  MouseCell PointerCell() const override { return pointer_; }

  // The lines before the next key still see the program's last screen.
  void BeforeEnd() override { RunUpToInput(); }

 protected:
  // Prints the report and exits. It never returns.
  virtual void Stop(int status, const std::string& report);

  void RunUpToInput();
  bool HasRunOut() const { return next_ >= steps_.size(); }

 private:
  void Run(const ScriptStep& step);
  void Fail(const ScriptStep& step, const std::string& problem);
  void WriteFile(const ScriptStep& step, const std::string& bytes);

  std::vector<ScriptStep> steps_;
  std::size_t next_ = 0;
  std::deque<KeyCode> ahead_;
  MouseCell pointer_;
};

// With the file that VARDUNE_SCRIPT names, or else with an empty script.
std::unique_ptr<Host> OpenScriptHost();

}  // namespace vardune
