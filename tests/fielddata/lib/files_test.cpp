/*
 * Checks the file formats of a study byte by byte and the functions that keep its files in step.
 * Encoders and decoders are tried on their own first, with record sizes and offsets written out. A
 * fixture then puts a study, its readings and two side files on a scratch drive, moves sections
 * about and reads the result back from disk. The last test holds the sample study's flows, levels
 * and velocities against plausible ranges.
 */
#include <gmock/gmock.h>

#include <numeric>

#include "fielddata/lib/meter_velocities.h"
#include "fielddata/lib/study_files.h"
#include "hydraulics/lib/cell_velocities.h"
#include "hydraulics/lib/levels.h"
#include "hydraulics/lib/wsl_file.h"
#include "support/sample.h"
#include "support/trapezoid.h"
#include "toolkit/data/data_file.h"

namespace vardune::fielddata {
namespace {

using testing::ElementsAre;

TEST(MeterFile, IsFiveQuotedLines) {
  // The comma inside the name makes the quotes matter: without them the line would split into
  // three fields.
  const MeterTable meters = {{{"Cup, old", "2*R/T"}}};
  const std::string bytes = EncodeMeterFile(meters);
  EXPECT_TRUE(bytes.starts_with("\"Cup, old\",\"2*R/T\"\r\n\"\",\"\"\r\n"));
  EXPECT_EQ(*DecodeMeterFile(bytes), meters);
  // One line with a bare formula and a lone line feed still gives the whole table, the other
  // meters blank.
  EXPECT_EQ(*DecodeMeterFile("\"Cup, old\",2*R/T\n"), meters);
  EXPECT_FALSE(DecodeMeterFile("Cup\n"));
}

TEST(RawFile, KeepsTheSetsOfOneDepthSideBySide) {
  const Study study = TrapezoidStudy();
  RawSections raw = BlankRawSections(study);
  raw[0][1].Sets[3] = {.MeterNo = 2, .At = {{{}, {}, {.Revs = 77, .Angle = 30}}}};
  std::string bytes = *EncodeRawFile(raw, study);
  ASSERT_EQ(bytes.size(), 5u * 214);
  // Records are 214 bytes, so the second point starts at 214. Readings are ordered by depth and
  // then by set, five sets to a depth: the fourth set at the third depth is number 2 x 5 + 3 = 13
  // of its block, two bytes each.
  EXPECT_EQ(bytes[214 + 24 + 2 * 3], 2);
  EXPECT_EQ(bytes[214 + 34 + 2 * 13], 77);
  EXPECT_EQ(bytes[214 + 124 + 2 * 13], 30);

  bytes[24] = 9;  // no such meter
  // An unknown meter number is read as none. Two records of the five are enough, as the marked
  // reading is in the second; 300 bytes end inside a record.
  EXPECT_EQ(*DecodeRawFile(bytes.substr(0, 2 * 214), study), raw);
  EXPECT_FALSE(DecodeRawFile(bytes.substr(0, 300), study));
  raw[0][0].Sets[0].At[0].Revs = kLargestCount + 1;
  EXPECT_EQ(EncodeRawFile(raw, study).Error(), ErrorCode::kOverflow);
}

// A raw file of each number of records for studies of each shape: one that breaks off is read with
// blanks for the points beyond it, one with more records than the study has points is not its own,
// or not all of it is, and is refused.
TEST(RawFile, IsReadOnlyWhereItHasNoMoreRecordsThanTheStudyHasPoints) {
  for (const std::vector<int>& counts : {std::vector<int>{}, {1}, {3, 0, 5}, {100, 100}}) {
    Study study;
    for (const int count : counts)
      study.Sections.push_back({.Points = std::vector<PointRecord>(count)});
    const std::size_t points = std::accumulate(counts.begin(), counts.end(), std::size_t{0});
    const RawSections blank = BlankRawSections(study);
    for (std::size_t records = 0; records <= points + 3; ++records) {
      const Result<RawSections> raw = DecodeRawFile(std::string(records * 214, '\0'), study);
      if (records <= points) {
        EXPECT_EQ(raw.ValueOr({}), blank) << records << " of " << points;
      } else {
        EXPECT_EQ(raw.Error(), ErrorCode::kDamagedFile) << records << " of " << points;
      }
    }
  }
}

// A cross-section without points has no record, so the one after it starts at record 4.
TEST(RawFile, GivesACrossSectionWithoutPointsNoRecord) {
  const Study study{.Sections = {{.Points = std::vector<PointRecord>(3)},
                                 {},
                                 {.Points = std::vector<PointRecord>(5)}}};
  RawSections raw = BlankRawSections(study);
  raw[2][0].Rod = 1;
  const std::string bytes = *EncodeRawFile(raw, study);
  // Eight points make 8 x 214 = 1712 bytes, and the marked point follows three others, at 3 x 214
  // = 642.
  ASSERT_EQ(bytes.size(), 1712u);
  EXPECT_EQ(bytes.substr(642, 4), std::string("\0\0\x80\x3F", 4));  // 1.0f, little-endian
  EXPECT_EQ(*DecodeRawFile(bytes, study), raw);
}

// Three sections, each marked with its number in all four files.
struct StudyFiles : testing::Test {
  StudyFiles() {
    data.Study.Header.CalibrationFlowCount = 1;
    data.Study.Header.EndXs = 3;
    hydraulics::WslTable table;
    for (int i = 0; i < 3; ++i) {
      data.Study.Sections[i].Szf = raw[i][0].Rod = table.Backwater[i][0] = i + 1.0f;
    }
    // Creating the study removes side files of the same name, so the level file and A.KLT have to
    // be written after it.
    EXPECT_TRUE(CreateStudyFiles(data.DataFileName, data.Study, raw));
    EXPECT_TRUE(WriteWslFile(data, table));
    drive.Write("A.KLT", std::string(336, 'H') + std::string(48, 1) + std::string(48, 2) +
                             std::string(48, 3));
  }

  // Reads all four marks back from the drive, so a change made in memory alone does not pass.
  std::vector<std::array<float, 4>> MarksOnDisk() const {
    const CommonDataSet saved{*ReadStudy(data.DataFileName), "A", data.DataFileName};
    std::vector<std::array<float, 4>> marks;
    for (int i = 0; i < saved.Study.CrossSectionCount(); ++i) {
      marks.push_back({saved.Study.Sections[i].Szf, (*ReadRawFile(saved))[i][0].Rod,
                       hydraulics::ReadWslFile(saved).Table.Backwater[i][0],
                       static_cast<float>(drive.Read("A.KLT")[336 + 48 * i])});
    }
    return marks;
  }

  ScratchDrive drive;
  CommonDataSet data{TrapezoidStudy(3), "A", "C:\\A.VDK"};
  // Takes its shape from data.Study, so data has to be declared above it.
  RawSections raw = BlankRawSections(data.Study);
};

TEST_F(StudyFiles, StayInStepWhenSectionsMove) {
  // Copied before the removal takes it away. The order then runs 1 2, 3 1 2 and, with the blank
  // section, 3 1 0 2.
  const SectionCopy third = *CopySection(data, raw, 3);
  ASSERT_TRUE(RemoveSection(data, raw, 3));
  ASSERT_TRUE(InsertSection(data, raw, 1, third));
  ASSERT_TRUE(InsertSection(data, raw, 3, BlankSection()));
  EXPECT_THAT(MarksOnDisk(), ElementsAre(ElementsAre(3, 3, 3, 3), ElementsAre(1, 1, 1, 1),
                                         ElementsAre(0, 0, 0, 0), ElementsAre(2, 2, 2, 2)));
  // 336 + 50 x 48 = 2736: the file has grown to 50 records, though the study has four sections.
  EXPECT_EQ(drive.Read("A.KLT").size(), 2736u);
  EXPECT_EQ(data.Study.Header.EndXs, 4);
}

TEST_F(StudyFiles, GrowByOneRecordEachWithAPoint) {
  data.Study.Sections = {{.Points = {3, PointRecord{1}}},
                         {.Points = {1, PointRecord{2}}},
                         {.Points = {5, PointRecord{3}}}};
  raw = {RawPoints(3, {.Rod = 1}), RawPoints(1, {.Rod = 2}), RawPoints(5, {.Rod = 3})};
  ASSERT_TRUE(WriteStudyAndRaw(data.DataFileName, data.Study, raw));
  const std::string points = drive.Read("A.VDK");
  const std::string readings = drive.Read("A.KWZ");
  EXPECT_EQ(points.size(), 16138u);
  EXPECT_EQ(readings.size(), 1926u);

  ASSERT_TRUE(ReplaceSection(data, raw, 2, {{.Points = {2, PointRecord{}}}, RawPoints(2)}));
  // Section 2 grows by one point, so the 5 x 40 bytes of section 3 must stand unchanged 40 bytes
  // further on.
  EXPECT_EQ(drive.Read("A.VDK").substr(16138 + 40 - 5 * 40), points.substr(16138 - 5 * 40));
  // Three old records, two blank ones, then the old file from its fifth record: the fourth was the
  // point replaced.
  EXPECT_EQ(drive.Read("A.KWZ"),
            readings.substr(0, 3 * 214) + std::string(2 * 214, '\0') + readings.substr(4 * 214));
}

TEST_F(StudyFiles, LeaveALevelFileThatDoesNotFitAsItIs) {
  const std::string other_study = drive.Read("A.YPD").substr(0, 80 + 8);  // one section's pair
  drive.Write("A.YPD", other_study);
  ASSERT_TRUE(InsertSection(data, raw, 4, BlankSection()));
  EXPECT_EQ(drive.Read("A.YPD"), other_study);
}

TEST_F(StudyFiles, AFailedSaveChangesNothing) {
  const auto before = MarksOnDisk();
  // Fails the write of the KLT file alone, so neither the other files nor the copies in memory may
  // run ahead of it.
  SetDiskFaultHook([](DiskStep step, std::string_view path) {
    return step == DiskStep::kWrite && path.ends_with("KLT") ? ErrorCode::kDiskFull
                                                             : ErrorCode::kNone;
  });
  EXPECT_FALSE(RemoveSection(data, raw, 1));
  EXPECT_EQ(MarksOnDisk(), before);
  EXPECT_EQ(raw.size(), 3u);
  EXPECT_EQ(data.Study.CrossSectionCount(), 3);
}

TEST_F(StudyFiles, ANewNameInheritsNoStaleSideFile) {
  ASSERT_TRUE(SaveFiles(*CopiesOfSideFiles(data, "C:\\B.VDK")));
  EXPECT_EQ(drive.Read("B.KLT"), drive.Read("A.KLT"));
  // This drops the side files of A, so the next copy must also delete those that the first one
  // left under B.
  ASSERT_TRUE(CreateStudyFiles(data.DataFileName, data.Study, raw));
  ASSERT_TRUE(SaveFiles(*CopiesOfSideFiles(data, "C:\\B.VDK")));
  EXPECT_THAT(drive.Names(), ElementsAre("A.KWZ", "A.VDK", "B.KWZ"));
}

TEST(Sample, IsABelievableRiver) {
  ScratchDrive drive;
  CopySample(drive);
  const CommonDataSet data{*ReadStudy(kSampleDataFile), "SAMPLE", std::string(kSampleDataFile)};
  const Study& study = data.Study;
  const RawSections raw = *ReadRawFile(data);
  EXPECT_EQ(hydraulics::ReadWslFile(data).Result, hydraulics::WslFileResult::kRead);
  for (int i = 0; i < study.CrossSectionCount(); ++i) {
    const CrossSectionRecord& section = study.Sections[i];
    SCOPED_TRACE(section.SectionName);
    const auto metered = ComputeMeterVelocities(section, raw[i], *ReadMeterFile("VARDUNE.MTR"));
    for (int set = 0; set < section.CalSetCount; ++set) {
      EXPECT_NEAR(metered[set].FlowWithoutAngles / section.GivenFlow[set], 1, 0.05);
    }
    const auto model = hydraulics::CalibrateCrossSection(study.Header, section);
    for (int flow = 0; flow < study.Header.CalibrationFlowCount; ++flow) {
      const float level = section.DirectWsls[flow];
      EXPECT_LT(level, section.LowBank);
      // Levels may not fall from one section to the next; the first is compared with itself.
      EXPECT_GE(level, study.Sections[std::max(i - 1, 0)].DirectWsls[flow]) << flow;
      EXPECT_THAT(ComputeCellVelocities(model, study.Header.CalibrationFlows[flow], level).Vaf,
                  testing::AllOf(testing::Gt(0.1), testing::Lt(2)));
    }
  }
}

}  // namespace
}  // namespace vardune::fielddata
