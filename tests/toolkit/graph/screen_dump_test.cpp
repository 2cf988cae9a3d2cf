/*
 * Compares the printer jobs of EncodeScreenDump with the exact bytes expected, from pictures of
 * one byte a pixel: where the first pixel lands, how long the job is, and which pattern stands for
 * a colour. Expected bytes with a zero among them are s literals, since a plain literal would end
 * at the zero.
 */
#include "toolkit/lowlevel/screen_dump.h"

#include <gtest/gtest.h>

#include <vector>

#include "toolkit/text/texts.h"

namespace vardune {
namespace {

using namespace std::string_literals;

TEST(ScreenDump, LaserRowsRunFromTheTop) {
  std::vector<std::uint8_t> pixels(640 * 480);
  pixels[1] = 1;
  const std::string job = EncodeScreenDump(DumpScreen::kPlanar640x480, pixels, {"100"});
  EXPECT_TRUE(job.starts_with("\033*t100R\033*r1A\033*b80W\x40\0"s));
  EXPECT_EQ(CountOccurrences(job, "\033*b80W"), 480);
  // The head takes 7 + 5 bytes, each row 6 of command and 640 / 8 = 80 of pixels, the end 4.
  EXPECT_EQ(job.size(), 12 + 480 * 86 + 4);
  EXPECT_TRUE(job.ends_with("\033*rB"));
}

TEST(ScreenDump, DotMatrixBandsRunFromTheBottomAndRepeatFlatPixels) {
  std::vector<std::uint8_t> pixels(640 * 200);
  pixels[199 * 640] = 1;
  const std::string job = EncodeScreenDump(DumpScreen::kCgaTwoColors, pixels, {});
  // The bottom left pixel comes first, as two equal bytes; 0x90 0x01 is 400, low byte first, for
  // 200 rows of two bytes.
  EXPECT_TRUE(job.starts_with("\x1B\x33\x18\r\n\x1BK\x90\x01\x80\x80\0"s));
  EXPECT_EQ(job.size(), 3 + 80 * (6 + 400));
}

TEST(ScreenDump, DitheringGivesEachPlaneItsPattern) {
  const std::pair<std::uint8_t, std::string> cases[] = {{1, "\x40\x04\x10\x01"},
                                                        {4, "\x77\xBB\xDD\xEE"},
                                                        {8, "\0\x40\0\0"s},
                                                        {7, "\xFF\xBF\xFF\xFF"}};
  for (const auto& [color, rows] : cases) {
    const std::vector<std::uint8_t> pixels(640 * 350, color);
    const std::string job =
        EncodeScreenDump(DumpScreen::kPlanar640x350, pixels, {" 75", Shading::kDithered});
    // Byte 18 is the first of row 0, after 12 of head and 6 of row command.
    for (int row = 0; row < 4; ++row) EXPECT_EQ(job[18 + row * 86], rows[row]) << int{color};
  }
}

}  // namespace
}  // namespace vardune
