#include <gmock/gmock.h>

#include "import/lib/adcp_section.h"
#include "support/adcp_text.h"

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
