/*
 * Checks the reading of curve libraries from comma-separated text, first by calling
 * DecodeCurveText and then by running the solvigan program on a scratch drive. The decoder tests
 * compare a whole decoded library and a table of errors with their line numbers. The program test
 * plays keys, waits for screen text and then looks at the files left on the drive; its three runs
 * share that drive, so their order matters.
 */
#include <gmock/gmock.h>

#include "curvelib/lib/curve_text.h"
#include "support/program_run.h"
#include "support/sample.h"

namespace vardune::curvelib {
namespace {

using ::testing::ElementsAre;
using ::testing::FieldsAre;
using ::testing::HasSubstr;

const std::string kHead = "Units,US\nSet,1,Trout\n";

TEST(CurveText, ReadsWhatASpreadsheetSaves) {
  // The text has a byte order mark, CRLF line ends, a quoted comma, a remark, an empty row,
  // padding commas and keywords in mixed case.
  const auto library = DecodeCurveText(
      "\xEF\xBB\xBFTitle,\"Curves, invented\",,,\r\n# a remark,,,,\r\nunits,metric,,,\r\n,,,,\r\n"
      "Set,1020304,Trout,,Summer\r\nDepth,0,0,,\r\nAttribute,Cover,1,0.5,\r\n"
      "Attribute,Substrate,2,1,\r\nDepth,1.5,1,,\r\nAttribute,COVER,3,.25,\r\n");
  ASSERT_TRUE(library) << library.Error().Message;
  EXPECT_EQ(library->LibraryTitle1, "Curves, invented");
  EXPECT_EQ(library->CurveLibraryUnits, Units::kMetric);
  // The ID is padded to eight digits. Cover and COVER count as one attribute, and its points are
  // gathered although a Depth row stands between them.
  const habitat::CurveSetRecord expected{
      {"01020304", "Trout", "", "Summer"},
      {habitat::CurvePairs{}, {{0, 0}, {1.5, 1}}, {{1, 0.5}, {3, 0.25}}, {{2, 1}}},
      2,
      "COVER",
      "SUBSTRATE"};
  EXPECT_THAT(library->CurveSets, ElementsAre(expected));
}

TEST(CurveText, NamesTheLineOfAnError) {
  std::string many_points = kHead;
  std::string many_sets = "Units,US\n";
  for (int count = 0; count < 101; ++count) {
    many_points += "Depth," + std::to_string(count) + ",1\n";
    many_sets += "Set," + std::to_string(count) + ",Trout\n";
  }
  const struct {
    std::string Text;
    int Line;
    const char* Message;
  } cases[] = {
      {"", 1, "no Set"},
      {"Set,1,Trout\n", 1, "Units line"},
      {"Units,US\nDepth,1,1\n", 2, "Set line"},
      {"Units,US\nSet,1A,Trout\n", 2, "ID"},
      {"Units,US\nSet,1," + std::string(41, 'T'), 2, "longer than 40"},
      {kHead + "Velocty,1,1\n", 3, "begins with"},
      {kHead + "Depth,1,1.01\n", 3, "between 0 and 1"},
      {kHead + "Depth,1,5,0,5\n", 3, "two numbers"},
      {kHead + "Depth,1e99,1\n", 3, "two numbers"},
      {kHead + "Depth,2,1\n\nDepth,2,0\n", 5, "ascend"},
      {kHead + "Attribute,A,1,1\nAttribute,B,1,1\nAttribute,C,1,1\n", 5, "two attributes"},
      {kHead + "Set,01,Dace\n", 3, "00000001"},
      {kHead + "Set,2,Dace\nDepth,1,1\n", 2, "no points"},
      {many_points, 103, "100 points"},
      {many_sets, 52, "50 curve sets"},
  };
  for (const auto& test : cases) {
    EXPECT_THAT(DecodeCurveText(test.Text).Error(), FieldsAre(test.Line, HasSubstr(test.Message)));
  }
}

TEST(Solvigan, OverwritesOnlyWithConsentAndWhenItCanAndPassesTheStudyOn) {
  const ScratchDrive drive;
  CopySample(drive);
  HandOver(drive);
  drive.Write("BAD.CSV", kHead + "Depth,1,2\n");
  // The library is kept for the last check before a short marker replaces it, so that any write to
  // the file shows.
  const std::string library = drive.Read("SAMPLE.QMP");
  drive.Write("SAMPLE.QMP", "old");

  ASSERT_TRUE(RunProgram(drive, "solvigan", R"(
      key C Enter Enter
      expect C:\BAD.CSV, line 3:
      key Enter C Enter End Enter
      expect C:\SAMPLE.QMP already exists
      key N)")
                  .IsWaiting());
  EXPECT_FALSE(drive.Has("BAD.QMP"));
  EXPECT_EQ(drive.Read("SAMPLE.QMP"), "old");

  namespace fs = std::filesystem;
  // Consent is now given with Y, but the file is read-only, so the save has to fail and leave the
  // old content.
  fs::permissions("SAMPLE.QMP", fs::perms::owner_read);
  ASSERT_TRUE(RunProgram(drive, "solvigan", R"(
      key C Enter End Enter Y
      expect Curve library NOT saved
      key Enter)")
                  .IsWaiting());
  EXPECT_EQ(drive.Read("SAMPLE.QMP"), "old");
  // Write permission is added back, or the next run could not save either.
  fs::permissions("SAMPLE.QMP", fs::perms::owner_write, fs::perm_options::add);

  ASSERT_TRUE(RunProgram(drive, "solvigan", R"(
      key C Enter End Enter Y
      expect saved with 5 Curve Set
      key Enter Right Enter
      expect You have a default Job File: C:\SAMPLE.XFN
      key Y Alt-P C S Enter
      expect Finished calculating)")
                  .IsWaiting());
  // The library made from the text must match the sample's own byte for byte.
  EXPECT_EQ(drive.Read("SAMPLE.QMP"), library);
}

}  // namespace
}  // namespace vardune::curvelib
