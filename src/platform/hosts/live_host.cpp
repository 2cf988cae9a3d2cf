/*
 * Keeps one queue between the derived host's Gather, which fills it, and Wait and Poll, which
 * empty it. The display is drawn only when it differs from the copy last shown. Keys still unread
 * at a hand-over travel in the environment, and the next program's constructor queues them before
 * anything new.
 */
#include "platform/hosts/live_host.h"

#include <algorithm>

#include "platform/hosts/carry_over.h"

namespace vardune {
namespace {

constexpr Duration kFrame{16};
constexpr char kKeysVariable[] = "VARDUNE_CARRIED_KEYS";

bool IsKey(const Input& input) { return input.Key != key::kNone; }

// Rounded up, so 0.4 ms left becomes 1 ms; rounded down it would be 0, and the waiting loops would
// spin until the end. A time already past gives 0.
Duration TimeUntil(std::chrono::steady_clock::time_point end) {
  return std::max(std::chrono::ceil<Duration>(end - std::chrono::steady_clock::now()), Duration{});
}

}  // namespace

LiveHost::LiveHost() {
  for (const KeyCode code : TakeCarriedOver(kKeysVariable)) QueueKey(code);
}

Input LiveHost::Wait(std::optional<Duration> limit) {
  const Clock::time_point end = Clock::now() + limit.value_or(Duration{});
  // With input already queued the loop below is skipped, so without this line a program kept busy
  // by input would not show its changes.
  if (IsFrameDue()) ShowChanges();
  while (queue_.empty()) {
    WhileIdle();
    ShowChanges();
    Gather(limit ? std::optional(TimeUntil(end)) : std::nullopt);
    // Tested after gathering, so even a limit of zero looks for input once, and input that came at
    // the last moment is still returned.
    if (limit && Clock::now() >= end) break;
  }
  last_wait_ = Clock::now();
  if (queue_.empty()) return {};
  const Input input = queue_.front();
  queue_.pop_front();
  return input;
}

std::optional<KeyCode> LiveHost::Poll() {
  // At most one look per frame keeps a tight polling loop cheap; a key may be noticed up to 16 ms
  // late.
  if (IsFrameDue()) {
    Gather(Duration{});
    ShowChanges();
  }
  // Mouse input is passed over and stays queued for Wait.
  const auto first = std::ranges::find_if(queue_, IsKey);
  if (first == queue_.end()) return std::nullopt;
  const KeyCode code = first->Key;
  queue_.erase(first);
  return code;
}

void LiveHost::Flush() {
  // Nothing is dropped before the first Wait, which spares carried keys, nor within one tick (55
  // ms) after a Wait returned. Queued mouse input stays in any case.
  if (!last_wait_ || Clock::now() - *last_wait_ <= kClockTick) return;
  Gather(Duration{});
  std::erase_if(queue_, IsKey);
}

void LiveHost::Play(Tone tone) {
  ShowChanges();
  if (tone.Frequency != 0) Sound(tone);
  const Clock::time_point end = Clock::now() + tone.Ticks * kClockTick;
  while (Clock::now() < end) {
    Gather(TimeUntil(end));
    ShowChanges();
  }
  if (tone.Frequency != 0) Sound({});
}

void LiveHost::BeforeHandOver(std::string_view) {
  Gather(Duration{});
  std::vector<int> keys;
  for (const Input& input : queue_) {
    if (IsKey(input)) keys.push_back(input.Key);
  }
  CarryOver(kKeysVariable, keys);
}

void LiveHost::QueueKey(KeyCode code) {
  if (code != key::kNone) queue_.push_back({code});
}

// Of a run of movements only the last counts; every press and release keeps its own place.
void LiveHost::QueueMouse(MouseState mouse) {
  const bool motion = mouse.Buttons == last_mouse_.Buttons;
  // Without last_was_motion_, a movement right after a press would replace the press itself.
  if (motion && last_was_motion_ && !queue_.empty() && queue_.back().Mouse) queue_.pop_back();
  queue_.push_back({.Mouse = mouse});
  last_mouse_ = mouse;
  last_was_motion_ = motion;
}

MouseState LiveHost::MouseAt(double across, double down, int buttons) {
  const auto pixel = [](double fraction, int count) {
    // A fraction of 1.0 over 200 rows gives 200, which is held to the last row, 199.
    return static_cast<int>(std::clamp(fraction * count, 0.0, count - 1.0));
  };
  return {pixel(across, kPictureWidth), pixel(down, MouseRows()), buttons};
}

int LiveHost::MouseRows() {
  constexpr int kOnTextScreen = 200;
  const ScreenMode mode = TheDisplay().Mode;
  return mode == ScreenMode::kText ? kOnTextScreen : PictureHeight(mode);
}

void LiveHost::ShowChanges() {
  if (shown_ != TheDisplay()) {
    // Copied before Show, so that an Invalidate during Show is not overwritten.
    shown_ = TheDisplay();
    Show(TheDisplay());
  }
  last_frame_ = Clock::now();
}

bool LiveHost::IsFrameDue() const { return Clock::now() - last_frame_ >= kFrame; }

}  // namespace vardune
