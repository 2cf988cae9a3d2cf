#include <gmock/gmock.h>

#include <random>

#include "import/lib/adcp_section.h"
#include "support/adcp_text.h"
#include "toolkit/text/numbers.h"
#include "toolkit/text/texts.h"

namespace vardune::import {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

TEST(AdcpFile, AnEnsembleBecomesAPointUnderItsOwnDatum) {
  const Transect transect = DecodeAdcpFile(kAdcpHeader + AdcpEnsemble(7));
  EXPECT_THAT(transect.Notes, ElementsAre("The ford"));
  EXPECT_EQ(transect.UnitsFlag, Units::kMetric);

  const fielddata::SectionCopy section = SectionOfTransect(transect, "FORD.000");
  EXPECT_EQ(section.Record,
            (CrossSectionRecord{.SectionName = "FORD.000    ",
                                .Points = {{.Station = 7, .Elevation = 997, .Velocities = {0.5}}},
                                .CalStage = {1000},
                                .GivenFlow = {6},
                                .SetWsl = {1000}}));
  EXPECT_EQ(section.Raw.at(0).Sets[0].Depth, 3);
}

TEST(AdcpFile, InFeetTheBlindZoneIsConvertedAndTheVelocitiesAreNot) {
  // 50 cm are 1.6404 feet.
  const Transect transect =
      DecodeAdcpFile(kAdcpHeader + AdcpEnsemble(1, "ft", "1.64 1.65 2.35 0 0"));
  EXPECT_EQ(transect.UnitsFlag, Units::kUs);
  EXPECT_THAT(transect.Ensembles, ElementsAre(FieldsAre(1, testing::FloatEq(2), 50)));
}

TEST(AdcpFile, TakesExportsAsTheyCome) {
  const std::string text = AdcpText(1) + AdcpEnsemble(2, "CM", "1 1 2 2") +
                           "0\n0 0 0 0 0 0 0 0 .5 .4\n3\n\nnone\n0 cm\n" + "\n  \n";
  for (const std::string line_end : {"\n", "\r\n", "  \r\n"}) {
    std::string bytes;
    for (const char byte : text) bytes += byte == '\n' ? line_end : std::string(1, byte);
    const Transect transect = DecodeAdcpFile(bytes);
    EXPECT_EQ(transect.End, TransectEnd::kComplete);
    // Nothing that a line lacks is carried over from the ensemble before.
    EXPECT_THAT(transect.Ensembles,
                ElementsAre(FieldsAre(1, 3, 0.5), FieldsAre(2, 1.5, 0.5), FieldsAre(0, 0, 0)));
  }
}

TEST(AdcpFile, KeepsTheWholeEnsemblesOfAFileThatItCannotFinish) {
  const struct {
    std::string Bytes;
    std::size_t Ensembles;
    TransectEnd End;
  } cases[] = {
      {"", 0, TransectEnd::kDamaged},
      {AdcpText(0), 0, TransectEnd::kDamaged},
      {AdcpText(2) + AdcpEnsemble(3).substr(0, 90), 2, TransectEnd::kDamaged},
      {AdcpText(1) + "0\n0\n0\n0\n0\n1E30 cm\n", 1, TransectEnd::kDamaged},
      {AdcpText(1) + "0\n0\n0\n0\n3E38 3E38\n0 cm\n", 1, TransectEnd::kDamaged},
      {AdcpText(100) + "\n", 100, TransectEnd::kComplete},
      {AdcpText(101), 100, TransectEnd::kPointLimit},
  };
  for (const auto& [bytes, ensembles, end] : cases) {
    const Transect transect = DecodeAdcpFile(bytes);
    EXPECT_EQ(transect.Ensembles.size(), ensembles) << bytes.size();
    EXPECT_EQ(transect.End, end) << bytes.size();
    EXPECT_EQ(transect.Flow, ensembles > 0 ? 6 : 0) << bytes.size();
  }
}

// The text with the `word`-th word (from 0) of line `line` (from 1) replaced.
std::string WithWord(const std::string& text, int line, int word, const std::string& by) {
  Lines lines = SplitLines(text);
  std::vector<std::string> words = SplitFields(lines.at(line - 1), " ");
  std::erase(words, "");
  words.at(word) = by;
  lines.at(line - 1).clear();
  for (const std::string& each : words) lines.at(line - 1) += each + ' ';
  return JoinLines(lines);
}

TEST(AdcpFile, ANumberThatAFloatCannotHoldRefusesTheWholeFile) {
  const std::string two = AdcpText(2, "ft");
  const std::string nines = "1" + std::string(100, '9');
  const struct {
    std::string Bytes;
    int FaultyLine;  // 0: none
  } cases[] = {
      // Ensemble 2 begins on line 14, its first bin is line 20.
      {WithWord(two, 20, 1, nines), 20},
      {WithWord(two, 3, 1, "1E39"), 3},
      {WithWord(two, 5, 9, "-4E38"), 5},
      // Lines that the import does not use are numbers all the same.
      {WithWord(two, 4, 0, "1E400"), 4},
      {WithWord(WithWord(two, 17, 1, "1D39"), 22, 0, "1E39"), 17},
      // Notes are text, and the largest float is a number.
      {WithWord(two, 1, 0, "1E99"), 0},
      {WithWord(two, 4, 0, "3.4E38"), 0},
  };
  for (const auto& [bytes, faulty_line] : cases) {
    const Transect transect = DecodeAdcpFile(bytes);
    if (faulty_line == 0) {
      EXPECT_EQ(transect.End, TransectEnd::kComplete) << bytes;
      EXPECT_EQ(transect.Ensembles.size(), 2U) << bytes;
    } else {
      EXPECT_EQ(transect.End, TransectEnd::kNumberTooLarge) << bytes;
      EXPECT_EQ(transect.FaultyLine, faulty_line) << bytes;
      EXPECT_THAT(transect.Ensembles, testing::IsEmpty()) << bytes;
      EXPECT_EQ(transect.Flow, 0) << bytes;
    }
  }
}

// Transects of even depths and velocities, some with a number out of range on a line chosen at
// random: each is read right or refused with the first such line, never read wrong.
TEST(AdcpFile, ManyTransectsAreReadRightOrRefused) {
  std::mt19937 random(24);
  const auto pick = [&](int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
  };
  for (int trial = 0; trial < 400; ++trial) {
    const bool metric = pick(0, 1) == 1;
    const int ensembles = pick(1, 12);
    std::vector<float> depths;    // metres or feet, beyond the 50 cm of the blind zone
    std::vector<int> velocities;  // cm/sec or ft/sec
    std::string text = kAdcpHeader;
    for (int number = 1; number <= ensembles; ++number) {
      const float depth = static_cast<float>(pick(8, 80)) / 4;
      const int velocity = pick(-300, 300);
      const int good = pick(0, 3);
      const int bad = pick(0, 3);
      const std::string reading = NumberText(depth);
      text += "26 5 14 10 41\n0 0 0 0 0 0 0 0 " + reading + reading + reading + " 0 0\n0 0 0 0 " +
              std::to_string(number) + "\n0 0\n1 2 3\n" + std::to_string(good + bad) +
              (metric ? " cm BT\n" : " ft BT\n");
      for (int bin = 0; bin < good; ++bin) text += "1 " + std::to_string(velocity) + " 7\n";
      for (int bin = 0; bin < bad; ++bin) {
        text += pick(0, 1) == 1 ? "1 -32768 7\n"
                                : "1 " + std::to_string(velocity + 5) + " 2147483647\n";
      }
      depths.push_back(depth);
      velocities.push_back(good > 0 ? velocity : 0);
    }
    int faulty_line = 0;
    const int line_count = Count(SplitLines(text));
    if (pick(0, 2) == 0) {
      faulty_line = pick(3, line_count);
      text =
          WithWord(text, faulty_line, 0, pick(0, 1) == 1 ? "-3.5E38" : "1" + std::string(60, '0'));
    }

    const Transect transect = DecodeAdcpFile(text);
    SCOPED_TRACE(text);
    if (faulty_line > 0) {
      EXPECT_EQ(transect.End, TransectEnd::kNumberTooLarge);
      EXPECT_EQ(transect.FaultyLine, faulty_line);
      EXPECT_THAT(transect.Ensembles, testing::IsEmpty());
      continue;
    }
    ASSERT_EQ(transect.End, TransectEnd::kComplete);
    ASSERT_EQ(Count(transect.Ensembles), ensembles);
    EXPECT_EQ(transect.Flow, 6);
    for (int index = 0; index < ensembles; ++index) {
      const Ensemble& ensemble = transect.Ensembles[index];
      EXPECT_EQ(ensemble.Station, index + 1);
      EXPECT_FLOAT_EQ(ensemble.Depth, depths[index]);
      EXPECT_FLOAT_EQ(ensemble.Velocity,
                      metric ? static_cast<float>(velocities[index]) / 100 : velocities[index]);
    }
  }
}

TEST(AdcpSection, OnlyAStudyWithoutASurveyTakesOtherUnits) {
  const Transect metric = DecodeAdcpFile(AdcpText(1));
  Study study{.Sections = {{.Points = {PointRecord{}}}}};
  EXPECT_TRUE(UnitsFit(study, metric));
  study.Sections.push_back(fielddata::BlankSection().Record);
  EXPECT_FALSE(UnitsFit(study, metric));
  study.Header.UnitsFlag = Units::kMetric;
  EXPECT_TRUE(UnitsFit(study, metric));
}

TEST(AdcpSection, TheFinishingPassFillsInOnlyWhatIsMissing) {
  Study study{.Header = {.AttributeName2 = " COVER"},
              .Sections = {{.Points = {{0, 99}}, .Szf = 99.5, .EnergySlope = 0.01F},
                           SectionOfTransect(DecodeAdcpFile(AdcpText(2)), "A").Record}};
  FinishAdcpImport(study);
  EXPECT_EQ(study.Header.AttributeName1, "ATTRIBUTE 1 ");
  EXPECT_EQ(study.Header.AttributeName2, "COVER       ");
  EXPECT_EQ(study.Header.EndXs, 2);
  const auto filled_in = [&](int number) {
    const CrossSectionRecord& section = study.Section(number);
    return std::tuple(section.Szf, section.EnergySlope, section.CalSetCount, section.VelSet);
  };
  EXPECT_THAT(filled_in(1), FieldsAre(99.5, 0.01F, 0, 0));
  EXPECT_THAT(filled_in(2), FieldsAre(997, 0.0025F, 1, 1));
}

}  // namespace
}  // namespace vardune::import
