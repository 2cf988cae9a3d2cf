// Graphs drawn into the display model with no screen. Every wait is answered from a few keys, and
// then by the keys that leave a graph; one that still goes on is stopped, so an input never hangs.
#pragma once

#include <initializer_list>
#include <memory>
#include <vector>

#include "platform/display.h"
#include "platform/hosts/host.h"
#include "platform/keys.h"
#include "toolkit/ui/ui.h"

namespace vardune::fuzz {

// Thrown from a wait once the keys are all spent; only Draw catches it.
struct KeysSpent {};

class KeyHost : public Host {
 public:
  explicit KeyHost(std::initializer_list<KeyCode> keys) : keys_(keys) {
    for (int round = 0; round < 4; ++round) keys_.insert(keys_.end(), {key::kEsc, 'q', 'Q'});
  }

  Input Wait(std::optional<Duration> /*limit*/) override {
    if (next_ == keys_.size()) throw KeysSpent{};
    return {.Key = keys_[next_++]};
  }
  std::optional<KeyCode> Poll() override { return std::nullopt; }
  void Play(Tone /*tone*/) override {}
  void BeforeHandOver(std::string_view /*executable*/) override { throw KeysSpent{}; }

 private:
  std::vector<KeyCode> keys_;
  std::size_t next_ = 0;
};

// A colour VGA display with a mouse, as the graphs ask for.
inline Ui GraphUi(Program owner) {
  return {.Owner = owner, .GraphicsScreenMode = ScreenMode::kVgaColor, .MousePresent = true};
}

// Runs a graph on a fresh text screen with these keys, then with the keys that leave it.
template <class Graph>
void Draw(std::initializer_list<KeyCode> keys, Graph&& graph) {
  SetScreenMode(ScreenMode::kText);
  SetHost(std::make_unique<KeyHost>(keys));
  try {
    graph();
  } catch (const KeysSpent&) {
  }
  SetHost(nullptr);
}

}  // namespace vardune::fuzz
