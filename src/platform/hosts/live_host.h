// What the hosts with a person in front of them share: the queue of input, and when to show.
#pragma once

#include <deque>

#include "platform/display.h"
#include "platform/hosts/host.h"

namespace vardune {

class LiveHost : public Host {
 public:
  Input Wait(std::optional<Duration> limit) override;
  std::optional<KeyCode> Poll() override;
  void Flush() override;
  void Play(Tone tone) override;
  void BeforeHandOver(std::string_view executable) override;

 protected:
  // Starts with the keys that the previous program did not get to read.
  LiveHost();

  virtual void Show(const Display& display) = 0;

  // Blocks until something happens or the limit has passed, and queues all input that has come.
  virtual void Gather(std::optional<Duration> limit) = 0;

  // Starts a tone, or with a default Tone ends it.
  virtual void Sound(Tone tone) = 0;

  // Called only while the program waits for the user, and so never in the middle of a save.
  virtual void WhileIdle() {}

  void QueueKey(KeyCode code);
  void QueueMouse(MouseState mouse);

  // Has the display shown again although it has not changed.
  void Invalidate() { shown_.reset(); }

  // The mouse position for a place given as fractions of the screen's width and height.
  static MouseState MouseAt(double across, double down, int buttons);
  static int MouseRows();

 private:
  using Clock = std::chrono::steady_clock;

  void ShowChanges();
  bool IsFrameDue() const;

  std::deque<Input> queue_;
  MouseState last_mouse_;
  bool last_was_motion_ = false;
  std::optional<Display> shown_;
  Clock::time_point last_frame_;
  std::optional<Clock::time_point> last_wait_;
};

}  // namespace vardune
