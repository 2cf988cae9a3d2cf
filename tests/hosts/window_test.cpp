/*
 * Runs the probe as a window on a virtual X server, drives it with xdotool and checks it by its
 * pixels, by the STATE.TXT it writes and by its exit. SetUp must learn the desktop's number from
 * the server before it can start the probe. Input is delivered asynchronously, so tests wait with
 * Reports or Shows before the next step that depends on it.
 */
#include <gmock/gmock.h>

#include <optional>

#include "hosts/desktop.h"
#include "hosts/watching.h"
#include "support/probe.h"
#include "support/scratch_drive.h"

namespace vardune {
namespace {

// Spelled as WindowPixel writes them, with capital digits, since colours are compared as text.
constexpr char kBlack[] = "#000000";
constexpr char kBlue[] = "#0000AA";
constexpr char kRed[] = "#AA0000";

// The probe on a desktop of its own, in a window of 1280 x 960.
class Window : public testing::Test {
 protected:
  void SetUp() override {
    // The server picks a free number and writes it once it is ready. Waiting for the line's end
    // avoids taking the 1 of "12" for the whole number.
    ASSERT_TRUE(ComesToHold([this] { return server_.Output(); }, "\n")) << server_.Errors();
    desktop_ = ":" + std::to_string(std::stoi(server_.Output()));
    // The desktop's libraries keep memory to the end, which is no leak of ours.
    probe_.emplace(std::vector{ProbeFile()}, Environment{{"DISPLAY", desktop_},
                                                         {"SDL_AUDIODRIVER", "dummy"},
                                                         {"ASAN_OPTIONS", "detect_leaks=0"}});
    FindWindowOf("Probe 1");
  }

  // Needed again after each hand-over that a test follows up, as the window's id may have changed.
  // No window manager runs here, so the focus is set by hand for keys to arrive.
  void FindWindowOf(const std::string& title) {
    ASSERT_TRUE(Reports(title)) << probe_->Errors();
    window_ = std::to_string(std::stoul(Do({"search", "--onlyvisible", "--name", "VARDUNE"})));
    Do({"mousemove", "--window", window_, "5", "5", "windowfocus", window_});
  }

  std::string Do(std::vector<std::string> words) {
    words.insert(words.begin(), "xdotool");
    return OutputOf(words, {{"DISPLAY", desktop_}});
  }

  testing::AssertionResult Reports(const std::string& text) {
    return ComesToHold([this] { return drive_.Read("STATE.TXT"); }, text);
  }

  testing::AssertionResult Shows(int x, int y, const char* color) {
    return ComesToHold([&] { return WindowPixel(desktop_, std::stoul(window_), x, y); }, color);
  }

  ScratchDrive drive_;
  // Without -noreset the server would reset itself whenever its last client disconnects.
  ChildProcess server_{{"Xvfb", "-displayfd", "1", "-screen", "0", "1600x1200x24", "-noreset"}};
  std::string desktop_;
  // Optional because it can start only when desktop_ is known. Declared after the server, it is
  // destroyed before it.
  std::optional<ChildProcess> probe_;
  std::string window_;
};

TEST_F(Window, DeliversEveryKeyOnceAndThenRests) {
  Do({"key", "alt+f", "Alt_R+x", "ctrl+Return", "ctrl+Insert", "ctrl+Delete", "ctrl+c", "shift+Tab",
      "F1", "Z", "space", "percent", "KP_Enter", "Escape"});
  EXPECT_TRUE(Reports("Keys: -33 -45 10 -146 -147 3 -15 -59 90 32 37 13 27."));
  Do({"key", "b"});  // A tone.
  ASSERT_TRUE(Reports(" 98."));
  EXPECT_TRUE(ComesToRest(probe_->Id()));
}

TEST_F(Window, ShowsAGraphAndFollowsADragAtAnySize) {
  Do({"key", "g"});
  ASSERT_TRUE(Shows(800, 600, kRed));
  Do({"windowsize", window_, "840", "480"});  // Leaves a border of 100 on either side.
  // The same point of the 640 x 480 picture as before: 800 / 2 and 600 / 2 are 400,300, and so is
  // 500 - 100, 300.
  ASSERT_TRUE(Shows(500, 300, kRed));
  Do({"mousemove", "--window", window_, "200", "50", "mousedown", "1", "mousemove", "--window",
      window_, "420", "240", "mouseup", "1"});
  // The left border of 100 is taken off: 200 becomes 100 and 420 becomes 320.
  EXPECT_TRUE(Reports("Mouse: 100,50,1 320,240,0."));
  EXPECT_TRUE(Reports("Pointer: 1x1."));
}

TEST_F(Window, ComesBackInItsPlaceAfterAHandOver) {
  Do({"windowmove", window_, "70", "90", "windowsize", window_, "800", "600", "mousemove", "99",
      "99"});
  // Waits until the window is drawn at its new size, so that the hand-over starts from there.
  ASSERT_TRUE(Shows(790, 30, kBlue));
  Do({"key", "h"});
  FindWindowOf("Probe 2");
  EXPECT_THAT(Do({"getwindowgeometry", "--shell", window_}),
              testing::HasSubstr("X=70\nY=90\nWIDTH=800\nHEIGHT=600"));
  Do({"key", "q"});
  EXPECT_EQ(probe_->Wait(), 0);
  EXPECT_EQ(probe_->Output(), "Goodbye\n");
}

TEST_F(Window, AsksBeforeClosing) {
  AskWindowToClose(desktop_, std::stoul(window_));
  ASSERT_TRUE(Shows(640, 400, kRed));
  Do({"key", "n", "1"});
  // The n answers the question and is not passed on as a key.
  EXPECT_TRUE(Reports("Keys: 49."));
  ASSERT_TRUE(Shows(640, 400, kBlack));
  AskWindowToClose(desktop_, std::stoul(window_));
  ASSERT_TRUE(Shows(640, 400, kRed));
  Do({"key", "y"});
  EXPECT_EQ(probe_->Wait(), 0) << probe_->Errors();
}

// The question takes a click on it, but a button let go meanwhile is let go for the program too.
TEST_F(Window, KeepsTheButtonsTrueAcrossTheClosingQuestion) {
  Do({"key", "1"});
  ASSERT_TRUE(Reports("Keys: 49."));
  Do({"mousemove", "--window", window_, "200", "50", "mousedown", "3"});
  // The window's 1280 x 960 stands for 640 x 200 here: 200 / 2 = 100, and 50 * 200 / 960 is 10
  // when cut to a whole number. The last figure, 2, is the right button.
  ASSERT_TRUE(Reports("Mouse: 100,10,2."));
  AskWindowToClose(desktop_, std::stoul(window_));
  ASSERT_TRUE(Shows(640, 400, kRed));
  Do({"click", "1", "mouseup", "3", "key", "n", "1"});
  EXPECT_TRUE(Reports("Keys: 49 49."));
  // One look is enough, since the second 49 was typed after the button was let go. The left click
  // on the question leaves no entry.
  EXPECT_THAT(drive_.Read("STATE.TXT"), testing::HasSubstr("Mouse: 100,10,2 100,10,0."));
}

}  // namespace
}  // namespace vardune
