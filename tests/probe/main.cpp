// A program that only shows what the platform hands it, for testing the hosts.
//
// The title counts the hand-overs. Each key joins the row "Keys:" as its code, and each press and
// release the row "Mouse:", and the row "Pointer:" gives the pointer's cell. The same screen is
// kept in STATE.TXT, for hosts that show no text.
//   g graph   t text   h hand over   p poll   b be busy, then flush   a abort   q quit
//   w hand over to a probe that writes PAUSED.TXT and waits two seconds before it takes the keys
//   s hand over to a probe that runs a script of one q   m hand over to a program that is missing
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "platform/disk/files.h"
#include "platform/display.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/process.h"
#include "platform/rendering.h"
#include "platform/speaker.h"

namespace vardune {
namespace {

constexpr Attribute kYellowOnBlue = 0x1E;
constexpr int kRed = 4;

struct Probe {
  int Run = 1;
  std::string Keys;
  std::string Mouse;
};

void Write(int row, std::string text) {
  text.resize(kScreenColumns, ' ');
  for (int column = 0; column < kScreenColumns; ++column) {
    TheDisplay().Cells[(row - 1) * kScreenColumns + column] = {text[column], kYellowOnBlue};
  }
}

void Show(const Probe& probe) {
  const std::string insert = GetLockKeys().Insert ? " insert" : "";
  Write(2, "\xC9\xCD Probe " + std::to_string(probe.Run) + insert + " \x10\x11");
  Write(3, "Keys:" + probe.Keys + ".");
  Write(4, "Mouse:" + probe.Mouse + ".");
  const MouseCell cell = MouseResolution();
  std::array<char, 40> pointer{};
  std::snprintf(pointer.data(), pointer.size(), "Pointer: %gx%g.", cell.Width, cell.Height);
  Write(5, pointer.data());
  Write(kScreenRows, "Bottom row");
  if (!SaveFile("STATE.TXT", ScreenText(TheDisplay()))) std::abort();
}

void DrawDiagonal() {
  SetScreenMode(ScreenMode::kVgaColor);
  for (int x = 0; x < kPictureWidth; ++x) TheDisplay().Pixels[x * 3 / 4 * kPictureWidth + x] = kRed;
  MouseShow();
}

void Obey(KeyCode code, Probe& probe) {
  if (code == 'g') DrawDiagonal();
  if (code == 't') SetScreenMode(ScreenMode::kText);
  if (code == 'p') probe.Keys += " polled " + std::to_string(PollKey().value_or(0));
  if (code == 'a') std::abort();
  if (code == 'm' && ReplaceProcess("MISSING.EXE") != ErrorCode::kFileNotFound) std::abort();
  if (code == 'b') {
    SpeakerTone(440, 3);
    FlushKeyboard();
  }
  if (code == 'h' || code == 'w' || code == 's') {
    setenv("PROBE_RUN", std::to_string(probe.Run + 1).c_str(), 1);
    if (code == 'w') setenv("PROBE_PAUSE", "2000", 1);
    if (code == 's') {
      if (!SaveFile("SCRIPT.TXT", "key q\n")) std::abort();
      setenv("VARDUNE_SCRIPT", "SCRIPT.TXT", 1);
    }
    ReplaceProcess("PROBE.EXE");
  }
  if (code == 'q') {
    SetScreenMode(ScreenMode::kText);
    Write(1, "Goodbye");
    EndProgram();
  }
}

// The moments of a hand-over in which the next program has not yet taken the keys, made long.
void PauseAtStart() {
  const char* pause = std::getenv("PROBE_PAUSE");
  if (pause == nullptr) return;
  const int milliseconds = std::atoi(pause);
  unsetenv("PROBE_PAUSE");
  if (!SaveFile("PAUSED.TXT", "")) std::abort();
  std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

[[noreturn]] void RunProbe() {
  constexpr int kLongWait = 10000;
  PauseAtStart();
  const char* run = std::getenv("PROBE_RUN");
  Probe probe{run == nullptr ? 1 : std::atoi(run)};
  MouseReset();
  while (true) {
    Show(probe);
    const int buttons = MouseStatus().Buttons;
    if (const std::optional<KeyCode> code = WaitForInput(kLongWait)) {
      probe.Keys += " " + std::to_string(*code);
      Obey(*code, probe);
    } else if (const MouseState mouse = MouseStatus(); mouse.Buttons != buttons) {
      probe.Mouse += " " + std::to_string(mouse.X) + "," + std::to_string(mouse.Y) + "," +
                     std::to_string(mouse.Buttons);
    }
  }
}

}  // namespace
}  // namespace vardune

int main() { vardune::RunProbe(); }
