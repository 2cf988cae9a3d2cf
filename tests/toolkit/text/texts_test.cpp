/*
 * Checks the helpers that work on text in memory: trimming and searching strings, stamping dates,
 * splitting and joining lines, and judging file names. Each test passes literals straight to the
 * functions and compares the results, with no screen or disk. No state is shared, so the tests can
 * run in any order.
 */
#include "toolkit/text/texts.h"

#include <gmock/gmock.h>

#include "toolkit/text/lines.h"
#include "toolkit/text/paths.h"

namespace vardune {
namespace {

using testing::ElementsAre;

TEST(Texts, SearchAndCleanUp) {
  // The length is given because the string holds NULs, which count as blanks: the inner one
  // becomes a space, the last is trimmed.
  EXPECT_EQ(TrimText(std::string(" a\0b \0", 6)), "a b");
  EXPECT_EQ(StripBlanks("A B \"C D\""), "AB\"C D\"");
  // Matches do not overlap: nine letters hold two runs of four, with one left over.
  EXPECT_EQ(CountOccurrences("aaaaaaaaa", "aaaa"), 2);
  EXPECT_EQ(CountOccurrences("abcaxc", "a?c"), 2);
  // Positions count from 1, which leaves 0 to mean that none was found.
  EXPECT_EQ(FindClosingParen("(a(b)c)d"), 7);
  EXPECT_EQ(FindClosingParen(")("), 0);
  EXPECT_EQ(CleanFileName("..\\RI-V 1"), "RIV1");
  // Zones are 14 wide; a text that fills its zone exactly takes the next one too, hence 28.
  EXPECT_EQ(InPrintZones({"A", "FOURTEEN CHARS", "C"}),
            PadRight("A", 14) + PadRight("FOURTEEN CHARS", 28) + "C");
}

TEST(Texts, StampUsesATwelveHourClock) {
  EXPECT_EQ(DateTimeStamp({2026, 1, 5, 17, 30}), "JAN 05, 2026 - 5:30 p.m.");
  EXPECT_EQ(DateTimeStamp({2026, 12, 31, 0, 7}), "DEC 31, 2026 - 12:07 a.m.");
}

TEST(Lines, ReadEitherEndingAndWriteOne) {
  EXPECT_THAT(SplitLines("AB\r\n\nCD\x1A"), ElementsAre("AB", "", "CD"));
  EXPECT_THAT(SplitLines(""), ElementsAre());
  EXPECT_EQ(JoinLines({std::string("A\0", 2), ""}), "A \r\n\r\n");
  EXPECT_THAT(SplitItems("\"a, b\" , 2,"), ElementsAre("a, b", "2", ""));
}

// Each line end of any system is one, and a blank line stays a line of its own.
TEST(Lines, EveryLineEndBecomesOneLineFeed) {
  // CRs directly before an LF belong to that one line end, while CRs without an LF each end a
  // line.
  EXPECT_EQ(WithLineFeeds("A\rB\r\nC\r\r\nD\nE"), "A\nB\nC\nD\nE");
  EXPECT_EQ(WithLineFeeds("A\r\rB\r\r\r\n\r\nC\r"), "A\n\nB\n\nC\n");
}

TEST(Paths, ValidNames) {
  for (const char* name : {"RIVER.VDK", "C:\\DATA\\RIVER.VDK", "z:RIVER"}) {
    EXPECT_TRUE(IsValidFileName(name)) << name;
  }
  for (const char* name : {"", ".VDK", "A.B.C", "A.B\\C", "C:", "CD:A", "1:A", "A\\\\B", "A B",
                           "A\\", "C:.A", "A/B", "*.VDK"}) {
    EXPECT_FALSE(IsValidFileName(name)) << name;
  }
  // "C:\" and six folders of nine characters make 57, and RIV.VDK adds 7.
  std::string deep = "C:\\";
  for (int level = 0; level < 6; ++level) deep += "ABCDEFGH\\";
  EXPECT_TRUE(IsValidFileName(deep + "RIV.VDK"));    // 64 characters, the most a path may have
  EXPECT_FALSE(IsValidFileName(deep + "RIVE.VDK"));  // 65
  EXPECT_EQ(WithExtension("C:\\A.B\\RIVER.VDK", ".YPD"), "C:\\A.B\\RIVER.YPD");
}

}  // namespace
}  // namespace vardune
