/*
 * Checks the text of the reports line by line, without menus or screen. Most tests start from the
 * riffle, whose flows and areas can be worked out by hand, change a value or two and compare the
 * lines that come back. The problem check comes first, then the calibration, section and velocity
 * reports, and last the spreadsheet export, which is read back with a small parser of its own.
 */
#include <gmock/gmock.h>

#include "fielddata/lib/calibration_reports.h"
#include "fielddata/lib/problem_report.h"
#include "fielddata/lib/section_data_report.h"
#include "fielddata/lib/spreadsheet_file.h"
#include "fielddata/lib/velocity_report.h"
#include "riffle.h"
#include "toolkit/text/texts.h"

namespace vardune::fielddata {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Not;
using Section = CrossSectionRecord;

TEST(ProblemCheck, NamesEachProblemOfASet) {
  // Each case spoils a sound riffle in one way and lists exactly the problems expected, none for
  // an empty list. A calculated flow may differ from the given 72 by a quarter, limits included:
  // 54 and 90 pass, 53.99 does not. A velocity at a point just at the water's edge passes as well.
  const std::pair<void (*)(Section&), Lines> cases[] = {
      {[](Section& s) { s.CalcFlow[0] = 54; }, {}},
      {[](Section& s) { s.CalcFlow[0] = 90; }, {}},
      {[](Section& s) { s.CalcFlow[0] = 53.99F; },
       {"Poor match of Given Flow (72) to Calculated Flow (53.990)"}},
      {[](Section& s) { s.GivenFlow[0] = 0; },
       {"You have Vels but CalSet is not valid: Stage = 103, Given Flow = 0",
        "Given Flow equals zero."}},
      {[](Section& s) { s.SetWsl[0] = 0; }, {"Stage (103) not equal to WSEL (0)", "WSEL is zero."}},
      {[](Section& s) { s.SetWsl[0] = s.CalStage[0] = 99; }, {"WSEL less than Thalweg."}},
      {[](Section& s) { s.Points[0].Velocities[0] = 1; }, {}},
      {[](Section& s) {
         // The bed at 104 is above the water at 103, so a velocity here cannot be right.
         s.Points[0] = {0, 104, 0, {0.5F}};
       },
       {"Point 1 (x = 0) is OUT OF water but has a Vel reading (.5)"}},
      {[](Section& s) { s.Points[2].Velocities[0] = 0; },
       {"Point 3 (x = 14) is UNDER water (depth = 3.00) but has no Vel reading."}},
  };
  for (const auto& [change, problems] : cases) {
    // A fresh section for each case, so that no change carries over into the next.
    Section section = Riffle();
    change(section);
    EXPECT_EQ(FindSetProblems(section, 1), problems);
  }
}

TEST(ProblemCheck, ComparesASectionWithItsBanksAndItsNeighbour) {
  const Lines warnings{"SZF *less* than at previous (downstream) XS",
                       "WARNING: One or more Given Stages greater than Low Bank.",
                       "Number of Stage/Discharge CalSets  = 2   Active CalSets: 1 3"};
  // Two equal sections give none of the warnings, which shows that the changes below bring them
  // on.
  Study study{.Sections = {Riffle(), Riffle()}};
  const Lines sound = ProblemCheckReport(study);
  EXPECT_THAT(sound, IsSupersetOf({"CROSS-SECTION #  2  RIFFLE", "Calculated Flow = 73.80",
                                   "Cal/Vel Set OK"}));
  for (const std::string& warning : warnings) EXPECT_THAT(sound, Not(Contains(warning)));

  // Section 2 keeps its 100 and is now lower than the section before it. Its third set gets a
  // stage of 104, over the banks at 103, and a flow, so sets 1 and 3 are active and the empty set
  // 2 is not counted.
  study.Section(1).Szf = 101;
  study.Section(2).CalStage[2] = 104;
  study.Section(2).GivenFlow[2] = 200;
  EXPECT_THAT(ProblemCheckReport(study), IsSupersetOf(warnings));
}

// A riffle whose bed reaches 0 on the study's datum, and one whose water is below it.
TEST(ProblemCheck, NamesBedsAndStagesAtOrBelowZero) {
  const std::string reason = "Levels at or below 0 are read as none: move the datum below the bed.";
  Study study{.Sections = {Riffle(), Riffle()}};
  EXPECT_THAT(ProblemCheckReport(study), Not(Contains(reason)));

  // The first riffle's bed, at 100 on the points 2 and 3, at 0; the second's 10 below it.
  for (PointRecord& point : study.Section(1).Points) point.Elevation -= 100;
  for (PointRecord& point : study.Section(2).Points) point.Elevation -= 110;
  // 103 - 110 = -7: the water goes down with the bed, so the set stays a bank-full one.
  study.Section(2).CalStage[0] = study.Section(2).SetWsl[0] = -7;
  const Lines report = ProblemCheckReport(study);
  EXPECT_THAT(report, IsSupersetOf({"WARNING: Bed Elevations at or below 0 at Points: 2 3",
                                    "WARNING: Bed Elevations at or below 0 at Points: 1 2 3 4",
                                    "WARNING: Given Stage or WSEL below 0 in CalSets: 1"}));
  // Once for each section, although section 2 has a warning for its bed and another for its stage.
  EXPECT_EQ(std::ranges::count(report, reason), 2);
}

TEST(CalibrationReports, ListTheSetsAndTheirGeometry) {
  const Study study{.Sections = {Riffle()}};
  EXPECT_THAT(CalibrationsReport(study), Contains("  1       103.00         72.00         73.80"));
  // The wetted perimeter is 5 + 10 + 5 = 20, as a bank of 3 in 4 is 5 long; the last figure is the
  // mean depth, 42 / 18 = 2.33.
  EXPECT_THAT(
      HydraulicInformationReport(study),
      Contains(
          " 1     103.00       72.0    2        20.0        42.0      18.0     2.43    2.33  "));
}

TEST(CalibrationReports, AverageOnlyTheFlowsThatAreThere) {
  const Study study{.Sections = {{.SectionName = "A", .GivenFlow = {10, 0, 40}},
                                 {.GivenFlow = {20}, .CalcFlow = {21}, .UseAnglesFlag = true}}};
  // A flow of 0 counts as absent. The given flows of set 1 average (10 + 20) / 2 = 15, set 3 has
  // 40 from one section alone, and set 2 stays blank instead of showing 0.
  EXPECT_THAT(
      SummaryDischargeReport(study),
      IsSupersetOf({"    XSEC               CAL1        CAL2        CAL3        ",
                    "  1 A                 10.00                   40.00",
                    "  AVG.                15.00                   40.00",
                    "  2                   21.00                           Angles used in Vel calc",
                    "   AVG.               21.00"}));
}

TEST(SectionDataReport, HasOnlyTheColumnsThatWereMeasured) {
  const Study study{.Header = {.AttributeName1 = "SUBSTRATE"}, .Sections = {Riffle()}};
  EXPECT_THAT(
      SectionDataReport(study, 1),
      IsSupersetOf(Lines{"      X         Y        VEL 1   SUBSTRATE", Repeat('-', 42),
                         "      4.00    100.00      2.10         5.50", "     18.00    103.00"}));
  // With readings the report gains the rod depths and the meter columns. 40 revolutions in 44
  // seconds give 0.1 + 2.2 x 40 / 44 = 2.1, the velocity of the point.
  EXPECT_THAT(
      SectionDataReport(study, 1, RiffleReadings(), kMeters),
      IsSupersetOf(
          Lines{"Elevation Formula: ELEV = Elevation from Rod only", "WSL for Depth 1 =    103.000",
                "      X         Y       DEPTH1", Repeat('-', 33), "      4.00    100.00     3.000",
                "METER FILE: VARDUNE ", "  Meter #1 - NAME: PRICE         FORMULA: 0.1+2.2*R/T",
                "      X         Y        VEL 1 METER#  REVS@.6  TIME@.6   ANG@.6   VEL@.6",
                "      4.00    100.00      2.10      1     40.0     44.0     60.0     2.10"}));
  EXPECT_THAT(SectionDataReport(study, 1, RawPoints(4), kMeters),
              Not(Contains(HasSubstr("VELOCITY RAW"))));
}

TEST(VelocitySummary, GivesTheFlowsWithAndWithoutAngles) {
  Study study{.Sections = {Riffle(), Riffle(), Riffle()}};
  // Without a stage the third section drops out of the table and the averages.
  study.Section(3).CalStage[0] = 0;
  const RawSections raw{RiffleReadings(), RawPoints(4), RawPoints(4)};
  const VelocitySummary summary = SummariseVelocities(study, raw, kMeters);
  EXPECT_FALSE(summary.FormulaError);
  EXPECT_THAT(summary.Body, Contains(HasSubstr("Velocity Calibration Set")).Times(1));
  // The angle of 60 degrees halves the first cell's velocity: 18 x (1.05 + 2) = 54.9 against 73.8
  // without angles. Section 2 has no readings and counts 73.8 both times, so the averages are
  // 64.35 and 73.8, or 1.79 and 2.05 over the 36 of the wet cells.
  EXPECT_THAT(summary.Body,
              Contains(HasSubstr("  1 RIFFLE           103.00 \xB3       54.90       73.80 \xB3")));
  EXPECT_THAT(
      summary.Body,
      Contains("                     AVERAGE       64.35        73.80       1.79        2.05"));
  EXPECT_TRUE(SummariseVelocities(study, raw, {Meter{"", "R/0"}}).FormulaError);
}

TEST(SpreadsheetLines, GiveALevelOnlyWhereItCoversTheBed) {
  CommonDataSet data{.Study = {.Sections = {{}, Riffle()}}, .DataFileName = "C:\\R.VDK"};
  data.Study.Section(2).Points.resize(2);
  // Sections are chosen by index from 0, so 1 is the riffle. At the first point the bed is 103:
  // the stage of 103 just reaches it and is given, while the SZF of 100 lies below it and becomes
  // 0.
  EXPECT_THAT(
      SpreadsheetLines(data, {1}, {.Attributes = false}),
      ElementsAre("\"Source File: C:\\R.VDK\"", "\"\"", "\"\"", "\"Units = U.S.\"", "",
                  "\"Cross-section: RIFFLE\"", R"("X-offset","Y-elev","SZF","Stage 1","VEL 1")",
                  "     0.00 ,   103.00,      0.00,   103.00,    0.000",
                  "     4.00 ,   100.00,    100.00,   103.00,    2.100", ""));
}

// The fields of a line as a spreadsheet reads them: a doubled quote inside quotes is one quote.
std::vector<std::string> SpreadsheetFields(std::string_view line) {
  // Starts with one field, so an empty line is one empty field.
  std::vector<std::string> fields(1);
  bool quoted = false;
  for (std::size_t at = 0; at < line.size(); ++at) {
    // Has to be tested before the single quote, or a doubled one would close the text and open it
    // again, and the quote itself would be lost.
    if (line[at] == '"' && quoted && at + 1 < line.size() && line[at + 1] == '"') {
      fields.back() += '"';
      ++at;
    } else if (line[at] == '"') {
      quoted = !quoted;
    } else if (line[at] == ',' && !quoted) {
      fields.emplace_back();
    } else {
      fields.back() += line[at];
    }
  }
  return fields;
}

TEST(SpreadsheetLines, EveryTextComesBackWithItsQuotes) {
  CommonDataSet data{.Study = {.Header = {.Title1 = "Mill \"Upper\" Creek",
                                          .Title2 = "\"",
                                          .AttributeName1 = "SIZE \"MM\""},
                               .Sections = {Riffle()}},
                     .DataFileName = "C:\\R.VDK"};
  data.Study.Section(1).SectionName = "A,\"B\"";
  const Lines lines = SpreadsheetLines(data, {0}, {.Attributes = true});
  ASSERT_GE(lines.size(), 7U);
  EXPECT_THAT(SpreadsheetFields(lines[1]), ElementsAre("Mill \"Upper\" Creek"));
  EXPECT_THAT(SpreadsheetFields(lines[2]), ElementsAre("\""));
  EXPECT_THAT(SpreadsheetFields(lines[5]), ElementsAre("Cross-section: A,\"B\""));
  EXPECT_THAT(SpreadsheetFields(lines[6]), Contains(testing::StartsWith("SIZE \"MM\"")));
  // The parser would also take text without quotes, so the written form is checked literally once.
  EXPECT_EQ(lines[1], R"("Mill ""Upper"" Creek")");
}

}  // namespace
}  // namespace vardune::fielddata
