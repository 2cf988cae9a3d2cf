/*
 * Checks how a text file on disk is cut into lines, indexed and read back in runs. The tests of
 * line ends and limits go through IndexOf, which writes the bytes to a scratch drive, opens them
 * and returns plain values to compare. The later tests hold the opened file themselves, because
 * they change or remove it underneath and then call Read or Refresh. Read works from the index
 * made by the last successful Open or Refresh, so the order of those steps matters.
 */
#include "toolkit/text/text_file.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "support/scratch_drive.h"

namespace vardune {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

struct Indexed {
  Lines All;
  bool IsCut = false;
  bool HasLongLine = false;
};

// With the default limit of three characters "abc" just fits and "abcd" is too long. A failed Open
// fails the test and yields an empty Indexed, so that the missing file is not dereferenced.
Indexed IndexOf(const std::string& bytes, int most_lines = 100, int longest_line = 3) {
  const ScratchDrive drive;
  drive.Write("T.TXT", bytes);
  const Result<TextFile> file = TextFile::Open("T.TXT", most_lines, longest_line);
  EXPECT_TRUE(file);
  if (!file) return {};
  return {file->Read(0, file->Count()).ValueOr({}), file->IsCut(), file->HasLongLine()};
}

TEST(TextFile, EndsLinesAsAListOfLinesDoes) {
  // 0x1A marks the end only as the last bytes of the file, where several are dropped together;
  // before a line feed or a letter it is text. The last literal is split because "\x1Ab" would be
  // read as one hexadecimal escape.
  const struct {
    std::string Bytes;
    Lines Expected;
  } cases[] = {
      {"", {}},
      {"\x1A\x1A", {}},
      {"abc", {"abc"}},
      {"abc\r\n", {"abc"}},
      {"ab\n\r\ncd\x1A", {"ab", "", "cd"}},
      {"ab\r\n\x1A", {"ab"}},
      {"ab\n\x1A\n", {"ab", "\x1A"}},
      {"a\x1A"
       "b\n\r",
       {"a\x1A"
        "b",
        ""}},
  };
  for (const auto& [bytes, expected] : cases) {
    const Indexed indexed = IndexOf(bytes);
    EXPECT_THAT(indexed.All, ElementsAreArray(expected)) << bytes;
    EXPECT_FALSE(indexed.IsCut || indexed.HasLongLine) << bytes;
  }
}

// As old editors saved them, with CR alone; also where a CR ends one block that is read and its
// LF, or the next line, begins the next.
TEST(TextFile, EndsALineAtACarriageReturnAlone) {
  const std::pair<std::string, Lines> cases[] = {{"ab\rcd\r", {"ab", "cd"}},
                                                 {"ab\r\rcd", {"ab", "", "cd"}},
                                                 {"abc\rabc\r\nabc", {"abc", "abc", "abc"}},
                                                 {"a\r\x1A", {"a"}}};
  for (const auto& [bytes, expected] : cases) {
    const Indexed indexed = IndexOf(bytes);
    EXPECT_THAT(indexed.All, ElementsAreArray(expected)) << bytes;
    EXPECT_FALSE(indexed.IsCut || indexed.HasLongLine) << bytes;
  }
  // In cr_only byte 65535 is a CR, so a new line begins the next block. In cr_lf the CRs stand at
  // 3 + 3k, and k = 21844 gives 65535, which leaves the LF to the next block; counted as a second
  // line end, it would add an empty line.
  std::string cr_only;
  std::string cr_lf = "x\n";
  for (int line = 0; line < 40000; ++line) {
    cr_only += "a\r";
    cr_lf += "a\r\n";
  }
  ASSERT_EQ(cr_lf[65535], '\r');  // The last byte of the first block of 64 KiB.
  for (const std::string& bytes : {cr_only, cr_lf}) {
    const Indexed indexed = IndexOf(bytes, 50000);
    ASSERT_EQ(indexed.All.size(), bytes == cr_only ? 40000U : 40001U);
    EXPECT_EQ(std::ranges::count(indexed.All, "a"), 40000);
    EXPECT_FALSE(indexed.IsCut || indexed.HasLongLine);
  }
}

TEST(TextFile, StopsAtTheLastLineItTakesOrAtALongOne) {
  // IsCut tells that a further line exists, not merely that the limit was reached: after two lines
  // an end mark is no third line, but one more line feed is an empty one.
  const Indexed cut = IndexOf("a\nb\n\nc", 2);
  EXPECT_THAT(cut.All, ElementsAre("a", "b"));
  EXPECT_TRUE(cut.IsCut);
  EXPECT_FALSE(IndexOf("a\nb\n", 2).IsCut);
  EXPECT_FALSE(IndexOf("a\nb\n\x1A", 2).IsCut);
  EXPECT_TRUE(IndexOf("a\nb\n\n", 2).IsCut);

  EXPECT_FALSE(IndexOf("abc\r\nabc\x1A\x1A").HasLongLine);
  const Indexed long_line = IndexOf("abc\r\nabcd\r\n");
  EXPECT_THAT(long_line.All, ElementsAre("abc"));
  EXPECT_TRUE(long_line.HasLongLine);
  // Only the lines that are taken are measured.
  EXPECT_FALSE(IndexOf("abc\nabcd", 1).HasLongLine);
}

TEST(TextFile, ReadsAnyRunOfLinesAndNothingBeyondThem) {
  const ScratchDrive drive;
  drive.Write("T.TXT", "one\r\ntwo\r\nthree\r\nfour");
  const Result<TextFile> file = TextFile::Open("T.TXT", 100, 10);
  ASSERT_TRUE(file);
  EXPECT_EQ(file->Count(), 4);
  EXPECT_THAT(file->Read(1, 2).ValueOr({}), ElementsAre("two", "three"));
  EXPECT_THAT(file->Read(3, 24).ValueOr({}), ElementsAre("four"));
  EXPECT_THAT(file->Read(4, 24).ValueOr({}), ElementsAre());
  EXPECT_EQ(TextFile::Open("NONE.TXT", 100, 10).Error(), ErrorCode::kFileNotFound);
}

TEST(TextFile, ReadsWhatIsLeftOfAFileThatShrankWhileItWasOpen) {
  const ScratchDrive drive;
  drive.Write("T.TXT", "one\r\ntwo\r\nthree\r\nfour");
  const Result<TextFile> file = TextFile::Open("T.TXT", 100, 10);
  ASSERT_TRUE(file);
  drive.Write("T.TXT", "one\r\ntw");
  // The index still holds four lines, so four come back: "two" is cut to the "tw" that remains,
  // and lines wholly past the new end are empty.
  EXPECT_THAT(file->Read(0, 24).ValueOr({}), ElementsAre("one", "tw", "", ""));
  drive.Write("T.TXT", "");
  EXPECT_THAT(file->Read(2, 24).ValueOr({}), ElementsAre("", ""));
}

TEST(TextFile, IndexesAgainOnlyAFileThatHasChanged) {
  const ScratchDrive drive;
  drive.Write("T.TXT", "one\r\ntwo\r\nthree\r\nfour");
  Result<TextFile> file = TextFile::Open("T.TXT", 100, 10);
  ASSERT_TRUE(file);
  // The fallback given to ValueOr is the opposite of the expected value, so an error cannot pass
  // for an answer.
  EXPECT_EQ(file->Refresh().ValueOr(true), false);
  drive.Write("T.TXT", "five\r\nsix");
  EXPECT_EQ(file->Refresh().ValueOr(false), true);
  EXPECT_THAT(file->Read(0, 24).ValueOr({}), ElementsAre("five", "six"));
  EXPECT_EQ(file->Refresh().ValueOr(true), false);
  // One that cannot be opened again is kept as it was.
  std::filesystem::remove(drive.Root() / "T.TXT");
  EXPECT_EQ(file->Refresh().Error(), ErrorCode::kFileNotFound);
  EXPECT_EQ(file->Count(), 2);
}

}  // namespace
}  // namespace vardune
