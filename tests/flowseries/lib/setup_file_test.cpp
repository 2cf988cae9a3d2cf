#include "flowseries/lib/setup_file.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "support/example_series.h"
#include "support/scratch_drive.h"
#include "toolkit/text/records.h"

namespace vardune::flowseries {
namespace {

float SingleAt(const std::string& bytes, int offset) {
  float value = 0;
  RecordReader(std::string_view(bytes).substr(offset)).Single(value);
  return value;
}

std::string WithInt16(std::string bytes, int offset, int value) {
  RecordWriter writer;
  writer.Int16(value);
  return bytes.replace(offset, 2, writer.Bytes());
}

constexpr int kSettings = 4704;

TEST(SetupFile, EveryPartStandsAtItsOffset) {
  SeriesSetup setup = Processed(ExampleSeries());
  setup.Streamflow.ColumnNames[1] = "1995";
  setup.WuaSourceFileName = "C:\\A.ZEP";
  setup.ExtrapolationMethod = CurveMethod::kNonLinear;
  const std::string bytes = *EncodeSetup(setup);

  ASSERT_EQ(bytes.size(), 14210U);
  const std::pair<int, float> singles[] = {
      {168, 50},                        // Second flow.
      {1508, 500},                      // Its WUA.
      {kSettings + 136, 20},            // Largest diversion.
      {kSettings + 146, 50.5},          // Mean natural flow.
      {kSettings + 192, 34.5},          // Mean flow of the release.
      {kSettings + 236, 345},           // Its mean WUA.
      {4980 + 4 * (12 * 99 + 9), 705},  // Its WUA at 10 percent.
      {13778 + 4 * 12, 13},             // First row of the second column.
  };
  for (const auto& [offset, value] : singles) EXPECT_EQ(SingleAt(bytes, offset), value) << offset;
  EXPECT_EQ(bytes.substr(2312, 8), "1995    ");
  EXPECT_EQ(bytes.substr(kSettings + 80, 10), std::string("\x64\0\2\0\x0C\0\x09\0\x64\0", 10));
  EXPECT_EQ(bytes.substr(13692, 14), std::string(6, '\xFF') + "C:\\A.ZEP");
  EXPECT_EQ(*DecodeSetup(bytes), setup);
}

// A set-up is kept in every data path that the suite takes (up to 52 characters): the name of its
// source stays whole, and a curve path too long for its field of 48 is written blank, never cut,
// which would name another folder.
TEST(SetupFile, IsKeptInEveryDataPathAndCutsNoPath) {
  const ScratchDrive drive;
  for (int length = 44; length <= 52; ++length) {
    const std::string folder = std::string(length - 4, 'D');
    const std::string path = "C:\\" + folder + "\\";
    std::filesystem::create_directories(drive.Root() / folder);
    SeriesSetup setup = Processed(ExampleSeries());
    setup.Wua.Sources.JobCurvePath = path;
    setup.WuaSourceFileName = path + "RIVER123.ZEP";
    ASSERT_TRUE(WriteSetupFile(path + "RIVER123.YLK", setup)) << length;
    const Result<SeriesSetup> read = ReadSetupFile(path + "RIVER123.YLK");
    ASSERT_TRUE(read) << length;
    EXPECT_EQ(read->WuaSourceFileName, setup.WuaSourceFileName);
    EXPECT_EQ(read->Wua.Sources.JobCurvePath, length <= 48 ? path : "") << length;
  }
}

// A curve path that the suite takes but the field cannot hold is kept blank: cut, it would name
// another folder.
TEST(SetupFile, ACurvePathTooLongForItsFieldIsKeptBlankNotCut) {
  for (const std::string& path :
       {std::string("C:\\CURVES\\"), "C:\\" + std::string(47, 'A') + "\\"}) {
    SeriesSetup setup = ExampleSeries();
    setup.Wua.Sources.JobCurvePath = path;
    const std::string expected = path.size() <= 48 ? path : "";
    EXPECT_EQ(DecodeSetup(*EncodeSetup(setup))->Wua.Sources.JobCurvePath, expected) << path;
  }
}

TEST(SetupFile, DamageIsRefused) {
  const std::string good = *EncodeSetup(ExampleSeries());
  const std::string cases[] = {
      "",
      good.substr(0, good.size() - 1),
      WithInt16(good, 160, 21),              // Flows.
      WithInt16(good, 162, -1),              // Curve sets.
      WithInt16(good, kSettings + 82, 5),    // Orientation.
      WithInt16(good, kSettings + 86, 0),    // Columns: the limit, which the file does not hold.
      WithInt16(good, kSettings + 92, 100),  // A percentile.
      WithInt16(good, kSettings + 144, 11),  // Active curve set.
      WithInt16(good, kSettings + 190, 11),  // Releases.
      WithInt16(good, 13780, 0x7FC0),        // A flow that is not a number.
  };
  for (const std::string& bytes : cases) {
    EXPECT_EQ(DecodeSetup(bytes).Error(), ErrorCode::kDamagedFile) << &bytes - cases;
  }
}

TEST(SetupFile, WithoutAnOrientationItIsDaysByTwentyFourMonths) {
  const std::string bytes = *EncodeSetup(NewSetup());
  EXPECT_EQ(bytes.size(), 15266U);
  EXPECT_EQ(OrientationText(DecodeSetup(WithInt16(bytes, kSettings + 82, 0))->Streamflow),
            "Day by 24 months");
}

}  // namespace
}  // namespace vardune::flowseries
