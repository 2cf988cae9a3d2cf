/*
 * Runs the probe in a tmux server of its own, types at it with send-keys and reads the pane back
 * as text. SetUp writes and starts a shell script, which records the terminal's settings, runs the
 * probe, records them again and prints its exit status. Tests press keys and wait for the probe's
 * report of them, since a key press returns before the program has acted on it. Those that end the
 * probe finish with ExpectCleanEnd, which compares the two records.
 */
#include <gmock/gmock.h>

#include <csignal>

#include "hosts/watching.h"
#include "support/probe.h"
#include "support/sample.h"
#include "support/scratch_drive.h"

namespace vardune {
namespace {

// The probe in tmux, started by a shell that notes the terminal's settings before and after.
class Terminal : public testing::Test {
 protected:
  // Those that the user had set.
  virtual std::string UserSettings() const { return "sane"; }

  void SetUp() override {
    // No core file is left by the abort test. The inner shell writes its process id and then
    // becomes the probe by exec, so the id is the probe's. The last read keeps the pane open, or
    // the final screen would be gone before a test could look at it.
    drive_.Write("start.sh", "ulimit -c 0; stty " + UserSettings() +
                                 "; stty -g >before\n"
                                 "sh -c 'echo $$ >id; exec \"$PROBE\"'; status=$?\n"
                                 "stty -g >after; echo \"Status $status\"; read line\n");
    // The server starts alongside the test, so nothing may be set before it answers.
    ASSERT_TRUE(ComesToHold([this] { return Tmux({"show", "-g", "status"}); }, "status on"));
    // With extended keys on, a program can ask for keys such as C-Enter to be told apart from
    // plain ones.
    Tmux({"set", "-g", "status", "off", ";", "set", "-s", "extended-keys", "on"});
    Tmux({"new-session", "-d", "-x", "80", "-y", "25", "sh start.sh"});
    ASSERT_TRUE(Shows("╔═ Probe 1 ►◄"));
  }

  std::string Tmux(std::vector<std::string> words) {
    // With -N a command fails when the server is not up yet, instead of starting a second one.
    words.insert(words.begin(), {"tmux", "-u", "-N", "-S", "socket"});
    return OutputOf(words);
  }

  // The words go to send-keys as they are, so a leading "-l" makes the rest literal text rather
  // than key names.
  void Press(std::vector<std::string> keys) {
    keys.insert(keys.begin(), "send-keys");
    Tmux(keys);
  }

  testing::AssertionResult Shows(const std::string& text) {
    return ComesToHold([this] { return Tmux({"capture-pane", "-p"}); }, text);
  }

  void ExpectCleanEnd(int status) {
    // The script prints the status after it has written "after", so both records are complete once
    // this shows.
    ASSERT_TRUE(Shows("Status " + std::to_string(status)));
    EXPECT_EQ(drive_.Read("after"), drive_.Read("before"));
    // Back on the normal screen, no mouse reporting, cursor visible.
    EXPECT_EQ(Tmux({"display", "-p", "#{alternate_on} #{mouse_any_flag} #{cursor_flag}"}),
              "0 0 1\n");
  }

  // The script writes the id once, so after a hand-over it still names the process whose status
  // the script waits for.
  int ProbeId() const { return std::stoi(drive_.Read("id")); }

  // Declared before the server, so it is made first and outlives it.
  ScratchDrive drive_;
  ChildProcess server_{{"tmux", "-u", "-D", "-S", "socket", "-f", "/dev/null"},
                       {{"PROBE", ProbeFile()}, {"LC_ALL", "C.UTF-8"}, {"SHELL", "/bin/sh"}}};
};

TEST_F(Terminal, DeliversEveryKeyAndThenRests) {
  Press({"M-f", "C-Enter", "C-IC", "C-DC", "C-c", "C-z", "C-s", "BTab", "F1", "Enter", "Escape"});
  // Keys without a character come as negative numbers. C-c, C-z and C-s must arrive as 3, 26 and
  // 19 instead of acting on the terminal. The closing dot ends the list, so an extra key would
  // fail the match.
  EXPECT_TRUE(Shows("Keys: -33 10 -146 -147 3 26 19 -15 -59 13 27."));
  EXPECT_TRUE(Shows("Pointer: 8x8."));  // 640 x 200 on 80 x 25 cells
  EXPECT_TRUE(ComesToRest(ProbeId()));
}

TEST_F(Terminal, DropsKeysTypedWhileBusy) {
  Press({"-l", "1b2"});
  // The 2 is sent in one go with the b and would be 50; that it is still absent after the 3 below
  // shows it was dropped, not merely late.
  ASSERT_TRUE(Shows("Keys: 49 98."));
  Press({"3"});
  EXPECT_TRUE(Shows("Keys: 49 98 51."));
}

TEST_F(Terminal, PreviewsAGraphAndFollowsADrag) {
  Press({"g"});
  ASSERT_TRUE(Shows("The full picture is in SCREEN.PNG"));
  // The diagonal starts in the top left cell with dots 1, 4 and 5.
  EXPECT_TRUE(Shows("⠙"));
  EXPECT_TRUE(drive_.Read("SCREEN.PNG").starts_with("\x89PNG"));
  // A cell of the preview is 8 x 20 pixels, and the mouse is at its centre.
  Press({"-l", "\033[<0;11;6M\033[<32;21;8M\033[<0;41;13m"});
  // Read from the file, because the screen shows the preview at this point.
  EXPECT_TRUE(ComesToHold([this] { return drive_.Read("STATE.TXT"); }, "Pointer: 8x20."));
  Press({"t"});
  // Columns and rows count from 1: the press at 11;6 is 10 * 8 + 4 = 84 and 5 * 20 + 10 = 110, the
  // release at 41;13 is 324 and 250. The move between them changes no button and is not listed.
  EXPECT_TRUE(Shows("Mouse: 84,110,1 324,250,0."));
}

// A graph of the suite, in a second window: its title, axis numbers and key lines read as text.
TEST_F(Terminal, ShowsTheTextOfAGraphAsText) {
  CopySample(drive_);
  const std::string program = (BuildFolder() / "bin/tanbrik").string();
  Tmux({"new-session", "-d", "-s", "graph", "-x", "80", "-y", "25", program});
  // As Shows, but aimed at the second session by name.
  const auto shows = [this](const std::string& text) {
    return ComesToHold([this] { return Tmux({"capture-pane", "-p", "-t", "graph"}); }, text);
  };
  ASSERT_TRUE(shows("Data file path"));
  Tmux({"send-keys", "-t", "graph", "M-f", "l", "Enter", "Enter"});
  ASSERT_TRUE(shows("Number of Cross-Sections: 8"));
  Tmux({"send-keys", "-t", "graph", "M-d", "p", "g"});
  ASSERT_TRUE(shows("The full picture is in SCREEN.PNG"));
  EXPECT_TRUE(shows("Tallow Creek below Miller's Ford (an invented sample study)"));
  EXPECT_TRUE(shows("CROSS-SECTION 1 Riffle 1"));
  EXPECT_TRUE(shows(" 101.7"));
  EXPECT_TRUE(shows("DISTANCE (feet)"));
  EXPECT_TRUE(shows("<S>cale  <W>ater  <V>ELs"));
}

TEST_F(Terminal, KeepsTheBottomRowWhenALineIsMissing) {
  Tmux({"resize-window", "-y", "24"});
  Press({"1"});
  ASSERT_TRUE(Shows("Keys: 49."));
  EXPECT_TRUE(Shows("Bottom row"));
}

TEST_F(Terminal, WaitsForATerminalLargeEnoughAndTakesNoKeysMeanwhile) {
  Tmux({"resize-window", "-x", "70", "-y", "20"});
  ASSERT_TRUE(Shows("at least 80 x 24 (now 70 x 20)"));
  Press({"1"});
  EXPECT_TRUE(Shows("at least 80 x 24 (now 70 x 20)"));
  Tmux({"resize-window", "-x", "80", "-y", "24"});
  // Waits for the redraw, or the 2 might be dropped like the 1 before it. The list then holds 50
  // and no 49.
  ASSERT_TRUE(Shows("Bottom row"));
  Press({"2"});
  EXPECT_TRUE(Shows("Keys: 50."));
}

TEST_F(Terminal, HandsOverWithItsKeysAndLeavesTheLastText) {
  // The 1 is typed ahead, without waiting for the second program, which must still receive it.
  Press({"IC", "h", "1"});
  ASSERT_TRUE(Shows("Probe 2 insert"));
  ASSERT_TRUE(Shows("Keys: 49."));
  Press({"q"});
  ExpectCleanEnd(0);
  EXPECT_TRUE(Shows("Goodbye"));
}

// Typed while one program hands over to the next, they are keys of the next one, and signal neither
// it nor the shell that waits for it.
TEST_F(Terminal, TakesCtrlCAndCtrlBackslashAsKeysAcrossAHandOver) {
  Press({"w"});
  // ComesToHold searches text, so the file's existence is turned into a word.
  ASSERT_TRUE(ComesToHold([this] { return drive_.Has("PAUSED.TXT") ? "paused" : ""; }, "paused"));
  Press({"C-c", "C-\\"});
  ASSERT_TRUE(Shows("Probe 2"));
  EXPECT_TRUE(Shows("Keys: 3 28."));
  Press({"q"});
  ExpectCleanEnd(0);
}

TEST_F(Terminal, GoesOnAfterAHandOverToAMissingProgram) {
  Press({"m", "1"});
  // The m is still listed: the same program goes on, whereas after a real hand-over the list
  // starts anew.
  ASSERT_TRUE(Shows("Keys: 109 49."));
  Press({"q"});
  ExpectCleanEnd(0);
}

TEST_F(Terminal, IsLeftCleanByASignalAfterAHandOver) {
  Press({"h"});
  ASSERT_TRUE(Shows("Probe 2"));
  kill(ProbeId(), SIGTERM);
  // The shell reports a death by signal as 128 plus its number, here 143.
  ExpectCleanEnd(128 + SIGTERM);
}

TEST_F(Terminal, IsGivenBackByAProgramThatDoesNotUseIt) {
  Press({"s"});
  ExpectCleanEnd(0);
}

// Whatever the user had set is carried from program to program, and set again at the end.
class TerminalSettings : public Terminal, public testing::WithParamInterface<std::string> {
 protected:
  // Takes effect because the fixture calls it from SetUp and not from its constructor, where the
  // base version would run.
  std::string UserSettings() const override { return GetParam(); }
};

TEST_P(TerminalSettings, AreGivenBackAfterHandOvers) {
  Press({"h"});
  ASSERT_TRUE(Shows("Probe 2"));
  Press({"h"});
  ASSERT_TRUE(Shows("Probe 3"));
  Press({"q"});
  ExpectCleanEnd(0);
}

// Each value is pasted unquoted into the script's stty command, so one string can hold several
// settings.
INSTANTIATE_TEST_SUITE_P(Some, TerminalSettings,
                         testing::Values("-echo", "intr ^X quit ^Y erase ^H",
                                         "-icanon min 3 time 2", "-opost -onlcr", "-ixon ixoff",
                                         "-isig", "raw"));

TEST_F(Terminal, IsLeftCleanByAnAbort) {
  Press({"g"});
  ASSERT_TRUE(Shows("SCREEN.PNG"));
  Press({"a"});
  ExpectCleanEnd(128 + SIGABRT);
}

TEST_F(Terminal, IsLeftCleanByASignal) {
  kill(ProbeId(), SIGTERM);
  ExpectCleanEnd(128 + SIGTERM);
}

}  // namespace
}  // namespace vardune
