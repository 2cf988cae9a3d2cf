/*
 * Checks the study file format and the values derived from a study's sections. The format tests
 * encode a small study, look at or change single fields by byte offset, and decode the result, so
 * the offsets here pin down the layout that existing files depend on. The later tests give
 * sections known points, stages and flows and check which extremes and which sets are chosen.
 */
#include "toolkit/data/data_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <numeric>

#include "toolkit/data/derived_values.h"

namespace vardune {
namespace {

constexpr int kFirstSection = 478;
// The header is followed by room for 50 cross-section records of 306 bytes, used or not, so the
// points start at 478 + 50 x 306 = 15778.
constexpr int kFirstPoint = 15778;

// Three points and one point make four point records, with the point of section 2 last. The values
// set in section 2 show that the second record is found as well.
Study TwoSections() {
  Study study;
  study.Header.EndXs = 2;
  study.Sections.resize(2);
  study.Section(1).Points = {{0, 102}, {10, 98}, {20, 101}};
  study.Section(2).Points = {{5, 100, 0, {}, 0, 7}};
  study.Section(2).DirectWsls[0] = 101.5F;
  study.Section(2).UseAnglesFlag = true;
  return study;
}

// Copies the bytes because fields need not be aligned: a float at 478 + 306 + 166 = 950 is not on
// a multiple of 4.
template <typename T>
T At(const std::string& bytes, int offset) {
  T value;
  std::memcpy(&value, bytes.data() + offset, sizeof value);
  return value;
}

// The type of the value decides how many bytes are replaced, so a two-byte field needs a short and
// not a plain int. The bytes come in by value, and the caller's image stays whole.
std::string Patched(std::string bytes, int offset, auto value) {
  std::memcpy(bytes.data() + offset, &value, sizeof value);
  return bytes;
}

TEST(DataFile, PutsFieldsAtTheirOffsetsAndReadsThemBack) {
  const std::string bytes = *EncodeStudy(TwoSections());
  ASSERT_EQ(bytes.size(), kFirstPoint + 4U * 40);
  EXPECT_EQ(At<short>(bytes, 160), 2);
  EXPECT_EQ(At<short>(bytes, 476), 2);
  // The short at 12 in a section record is its number of points.
  EXPECT_EQ(At<short>(bytes, kFirstSection + 12), 3);
  EXPECT_EQ(At<float>(bytes, kFirstSection + 306 + 166), 101.5F);
  // A flag that is set is stored as -1, not 1.
  EXPECT_EQ(At<short>(bytes, kFirstSection + 306 + 304), -1);
  // The points of all sections follow one another, so the point of section 2 is the fourth record,
  // 3 x 40 bytes in. Its last float starts at 36.
  EXPECT_EQ(At<float>(bytes, kFirstPoint + 3 * 40 + 36), 7);
  EXPECT_EQ(*DecodeStudy(bytes), TwoSections());
}

TEST(DataFile, ClampsTheHeaderCountsAndRefusesOtherDamage) {
  const std::string bytes = *EncodeStudy(TwoSections());
  // The length still fits after the clamp from 57 to 50, because the records that are not in use
  // count no points.
  EXPECT_EQ(DecodeStudy(Patched(bytes, 160, short{57}))->CrossSectionCount(), 50);
  EXPECT_EQ(DecodeStudy(Patched(bytes, 162, short{-3}))->Header.CalibrationFlowCount, 0);
  // Damage beyond the header counts is refused, not mended: a missing byte, a point count of 101
  // or -1, a 6 in the short at 94, and a coordinate that is not a number.
  for (const std::string& damaged :
       {bytes.substr(0, bytes.size() - 1), Patched(bytes, kFirstSection + 12, short{101}),
        Patched(bytes, kFirstSection + 12, short{-1}), Patched(bytes, kFirstSection + 94, short{6}),
        Patched(bytes, kFirstPoint, std::numeric_limits<float>::quiet_NaN())}) {
    EXPECT_EQ(DecodeStudy(damaged).Error(), ErrorCode::kDamagedFile);
  }
}

// Studies of many shapes, each cut short and lengthened by every number of bytes up to more than a
// point record, and by a cross-section record and more: a file is read only at the very length that
// its own counts give, 478 + 50 x 306 bytes and 40 for each point.
TEST(DataFile, ReadsAFileOnlyAtTheLengthThatItsCountsGive) {
  std::vector<std::size_t> changes(45);
  std::iota(changes.begin(), changes.end(), 1);
  changes.insert(changes.end(), {305, 306, 307, 4000, 15778});
  for (const int section_count : {0, 1, 3, 50}) {
    for (const int most_points : {0, 1, 100}) {
      Study study;
      int point_count = 0;
      for (int number = 1; number <= section_count; ++number) {
        CrossSectionRecord& section = study.Sections.emplace_back();
        // Every other cross-section has one point less, down to none.
        section.Points.resize(std::max(most_points - number % 2, 0), {2, 100});
        point_count += section.PointCount();
      }
      const std::string bytes = *EncodeStudy(study);
      // With three sections and at most 100 points, the counts are 99, 100 and 99. That makes 298
      // records and 15778 + 298 x 40 = 27698 bytes.
      ASSERT_EQ(bytes.size(), kFirstPoint + 40U * point_count);
      EXPECT_EQ(DecodeStudy(bytes).ValueOr({}), study);
      for (const std::size_t change : changes) {
        const std::string longer = bytes + std::string(change, '\x01');
        EXPECT_EQ(DecodeStudy(longer).Error(), ErrorCode::kDamagedFile) << longer.size();
        // Keeps the subtraction below from wrapping round. The largest change, 15778, cuts a study
        // without points down to an empty string.
        if (change > bytes.size()) continue;
        const std::string shorter = bytes.substr(0, bytes.size() - change);
        EXPECT_EQ(DecodeStudy(shorter).Error(), ErrorCode::kDamagedFile) << shorter.size();
      }
    }
  }
}

TEST(DataFile, NeverWritesWhatItCouldNotRead) {
  Study study = TwoSections();
  study.Section(1).Szf = std::numeric_limits<float>::infinity();
  EXPECT_EQ(EncodeStudy(study).Error(), ErrorCode::kOverflow);
}

TEST(DerivedValues, ExtremesFollowThePoints) {
  CrossSectionRecord section = TwoSections().Section(1);
  // The result tells whether a value changed, so the same call gives false the second time. The
  // low bank is the lower of the two ends, 101 against 102.
  EXPECT_TRUE(UpdateSectionExtremes(section));
  EXPECT_EQ(section.Thalweg, 98);
  EXPECT_EQ(section.LowBank, 101);
  EXPECT_EQ(section.HighPoint, 102);
  EXPECT_FALSE(UpdateSectionExtremes(section));
}

TEST(DerivedValues, SetsAreChosenFromThoseWithData) {
  Study study = TwoSections();
  CrossSectionRecord& section = study.Section(1);
  section.CalStage = {99, 101, 0, 100, 0};
  // Set 1 has a stage but no flow, so only sets 2 and 4 count. Of these, 4 is chosen, with the
  // lower stage and flow.
  section.GivenFlow = {0, 50, 0, 20, 0};
  EXPECT_TRUE(RecountCalibrationSets(study));
  EXPECT_EQ(section.CalSetCount, 2);
  EXPECT_EQ(section.CalSet, 4);

  CrossSectionRecord measured = section;
  measured.Points[1].Velocities = {1, 2, 0, 0, 0};
  RecountVelocitySets(measured);
  EXPECT_EQ(measured.VelSet, 2);  // Set 4 has no velocities; 2 has the higher stage.

  // Without velocities in any set the method falls back to depth, and the velocity set is the
  // calibration set, 4.
  RecountVelocitySets(section);
  EXPECT_EQ(section.VelocityMethod, VelocityMethod::kDepth);
  EXPECT_EQ(section.VelSet, 4);
}

TEST(DerivedValues, TheSetAtTheLowestOrHighestFlowIsTheFirstOfEquals) {
  CrossSectionRecord section;
  section.GivenFlow = {30, 50, 30, 50, 0};
  const std::vector<int> all = {1, 2, 3, 4};
  EXPECT_EQ(SetWithGivenFlow(section, all, FlowExtreme::kLowest), 1);
  EXPECT_EQ(SetWithGivenFlow(section, all, FlowExtreme::kHighest), 2);
  const std::vector<int> later = {3, 4};
  EXPECT_EQ(SetWithGivenFlow(section, later, FlowExtreme::kLowest), 3);
  EXPECT_EQ(SetWithGivenFlow(section, later, FlowExtreme::kHighest), 4);
  // With no sets to choose from the answer is 0, which is no set's number.
  EXPECT_EQ(SetWithGivenFlow(section, {}, FlowExtreme::kHighest), 0);
}

}  // namespace
}  // namespace vardune
