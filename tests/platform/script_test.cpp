/*
 * Checks the host that drives programs from a script, from the names of keys up to whole program
 * runs. The key tests call the keyboard functions directly; the others run the probe program on a
 * ScratchDrive and judge it by its exit status, saved screens and pictures. Status 3 means that
 * the script ran out, and 4 that a line could not be read or carried out or that an expected text
 * was absent.
 */
#include <gmock/gmock.h>
#include <png.h>

#include "platform/hosts/key_names.h"
#include "platform/keyboard.h"
#include "support/probe.h"
#include "support/program_run.h"
#include "support/scripted_user.h"

namespace vardune {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

struct Png {
  // libpng wants the version set and the other fields zero before it reads; this initializer does
  // both.
  png_image Header{.version = PNG_IMAGE_VERSION};
  std::vector<std::array<std::uint8_t, 3>> Pixels;

  explicit Png(const std::string& bytes) {
    png_image_begin_read_from_memory(&Header, bytes.data(), bytes.size());
    // Set between the two read calls, so that the pixels come out as 3-byte RGB; the row stride of
    // 0 below means rows without gaps.
    Header.format = PNG_FORMAT_RGB;
    Pixels.resize(Header.width * Header.height);
    png_image_finish_read(&Header, nullptr, Pixels.data(), 0, nullptr);
  }

  int At(int x, int y) const {
    const auto [red, green, blue] = Pixels.at(y * Header.width + x);
    return red << 16 | green << 8 | blue;
  }
};

TEST(Script, NamesKeysByTheirCodes) {
  // Extended keys are negative codes, such as -45 for Alt-x, and a name that is not known gives 0.
  const std::pair<const char*, KeyCode> cases[] = {
      {"y", 'y'},          {"-", '-'},         {"é", 130},         {"Space", 32},
      {"Shift-a", 'A'},    {"Ctrl-c", 3},      {"Ctrl-P", 16},     {"Alt-x", -45},
      {"Alt--", -130},     {"Shift-Tab", -15}, {"Ctrl-Enter", 10}, {"Ctrl-Del", -147},
      {"Ctrl-PgUp", -132}, {"F10", -68},       {"Shift-F1", -84},  {"Ctrl-F10", -103},
      {"Alt-F1", -104},    {"F12", -134},      {"F13", 0},         {"Ctrl-", 0},
      {"Return", 0}};
  for (const auto& [name, code] : cases) EXPECT_EQ(KeyNamed(name), code) << name;
}

TEST(Script, APollSeesOnlyKeysGivenAhead) {
  ScriptedUser user("ahead A\n key B C\n ahead Esc\n key D");
  EXPECT_EQ(WaitForKey(), 'B');
  EXPECT_EQ(PollKey(), 'A');
  EXPECT_EQ(PollKey(), std::nullopt);
  EXPECT_EQ(WaitForKey(), 'C');
  FlushKeyboard();
  EXPECT_EQ(PollKey(), key::kEsc);
  EXPECT_EQ(WaitForKey(), 'D');
  EXPECT_TRUE(user.IsDone());
  EXPECT_THROW(WaitForKey(), ScriptRanOut);
}

TEST(Script, GoesOnAcrossHandOversInTheMiddleOfALine) {
  ScratchDrive drive;
  // Both h keys fall inside a line, so the third probe has to go on with p. Its key list starts
  // empty, p polls the Esc given ahead two programs earlier, and the space in the typed text is a
  // key too: 112, 27, 49, 32, 50.
  const ProgramRun run = RunProgram(drive, ProbeFile(),
                                    "# Two hand-overs\r\n"
                                    "ahead Esc\r\n"
                                    "key Ins h h p\r\n"
                                    "type 1 2\r\n"
                                    "mouse 320 100 1\r\n"
                                    "expect ╔═ Probe 3 insert ►◄\r\n"
                                    "screen last.txt\r\n"
                                    "key q\r\n"
                                    "expect Goodbye\r\n");
  ASSERT_TRUE(run.HasEnded());
  const std::string& screen = run.Screens.at("last.txt");
  EXPECT_EQ(std::ranges::count(screen, '\n'), 25);
  EXPECT_THAT(RowOf(screen, 3), StartsWith("Keys: 112 polled 27 49 32 50."));
  EXPECT_THAT(RowOf(screen, 4), StartsWith("Mouse: 320,100,1."));
  EXPECT_EQ(run.LastScreen, "Goodbye\n");
}

TEST(Script, StopsWithItsStatusAndShowsTheScreen) {
  ScratchDrive drive;
  const std::pair<const char*, int> cases[] = {
      {"", 3},
      {"key x", 3},
      {"expect Absent", 4},
      {"press x", 4},
      {"key x Retrun", 4},
      {"key", 4},
      {"mouse 1 2", 4},
      {"expect Pointer: 1x1.", 3},
      {"pointer 8 19.2\nkey x\nexpect Pointer: 8x19.2.", 3},
      {"pointer 8", 4},
      {"pointer 0 20", 4},
      {"screen no/such/folder", 4}};
  for (const auto& [script, status] : cases) {
    const ProgramRun run = RunProgram(drive, ProbeFile(), script);
    EXPECT_EQ(run.ExitStatus, status) << script;
    EXPECT_THAT(run.Errors, HasSubstr("Probe 1")) << script;
  }
}

TEST(Script, PicturesHaveOnePixelPerPixel) {
  ScratchDrive drive;
  ASSERT_TRUE(
      RunProgram(drive, ProbeFile(), "picture text.png\nkey g\npicture graph.png").IsWaiting());
  // Cells are 8 x 16 pixels, so (8, 16) is the top left pixel of the second cell in row 2, where
  // the probe writes a double line.
  const Png text(drive.Read("text.png"));
  EXPECT_EQ(text.Header.width, 640U);
  EXPECT_EQ(text.Header.height, 400U);
  EXPECT_EQ(text.At(8, 16), 0x0000AA);      // Above the double line in row 2,
  EXPECT_EQ(text.At(8, 16 + 6), 0xFFFF55);  // and on it.
  const Png graph(drive.Read("graph.png"));
  EXPECT_EQ(graph.Header.height, 480U);
  // The probe draws at y = x * 3 / 4, so x = 400 gives 300, and the pixel below stays black.
  EXPECT_EQ(graph.At(400, 300), 0xAA0000);
  EXPECT_EQ(graph.At(400, 301), 0);
}

}  // namespace
}  // namespace vardune
