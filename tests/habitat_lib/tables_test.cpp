/*
 * Checks the text that a habitat run and its job produce: the summary, cross-section and cell
 * tables, the job and curve reports, and the choice of curves that feeds them. Most tests adjust a
 * FlumeProject, run ComputeWua where figures are needed and look for exact lines, so column widths
 * and trailing spaces are part of what is tested. Inputs and run must describe the same project,
 * since the tables take both. The last test needs no project and works on a CurveSelection alone.
 */
#include <gmock/gmock.h>

#include "habitat/lib/cell_details.h"
#include "habitat/lib/curve_choice.h"
#include "habitat/lib/job_report.h"
#include "habitat/lib/library_report.h"
#include "habitat/lib/wua_tables.h"
#include "support/habitat_fixtures.h"

namespace vardune::habitat {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsSupersetOf;
using ::testing::Not;

TEST(WuaTables, TheSummaryListsTheSetsInUseAndWarnsOfOverbankFlow) {
  FlumeProject project;
  project.UseThreeFlows();
  project.UseTwoOfTwelveSets();
  const Lines lines = SummaryTable(project.Inputs(), *ComputeWua(project.Inputs()));
  // The same row is expected once for each of the two sets in use.
  EXPECT_THAT(lines, Contains("    160.00        40000.00       4000.00       10.00").Times(2));
  EXPECT_THAT(lines, IsSupersetOf({
                         "Combined Suitability Factor Method: STANDARD        ",
                         "Species: Dace",
                         "WARNING: WSL greater than Low Bank at one or more cross-sections.",
                         "   XS #1 to #2 at 320",
                     }));
}

TEST(WuaTables, SectionSummariesLeaveOutADrySectionAndWarnByFlow) {
  FlumeProject project;
  project.UseThreeFlows();
  // The second flume is dry at 80, above its low bank at no flow before 320, and there above both
  // banks.
  project.Data.Study.Sections[1].DirectWsls = {0, 102, 104.5};
  const Lines lines = SectionSummariesTable(project.Inputs(), *ComputeWua(project.Inputs()));
  EXPECT_THAT(
      lines,
      IsSupersetOf(
          {"  1    101.00     50.0      2000.0       200.0    20000.0      2000.0     10.00",
           "TOTALS          100.00      2000.0       200.0    20000.0      2000.0     10.00",
           "TOTALS          100.00      4000.0       400.0    40000.0      4000.0     10.00"}));
  // Its rows appear at 160 and 320 only.
  EXPECT_THAT(lines, Contains(testing::StartsWith("  2  ")).Times(2));
  EXPECT_THAT(lines, Contains(HasSubstr("WARNING: WSL greater than BOTH Banks")).Times(1));
  // At 320 the second is above both banks, the first above the low one only.
  const auto both = std::ranges::find(lines,
                                      "WARNING: WSL greater than BOTH Banks at one or more "
                                      "cross-sections.");
  // Must stop the test here, because the next line reads past the iterator.
  ASSERT_NE(both, lines.end());
  EXPECT_EQ(both[1], "   XS #2 at 320");
}

// The second flume without a level at the first flow: every head of every table names it, the
// summary of the XS table, which holds the figures per 1000, too.
TEST(WuaTables, EveryHeadNamesTheSectionsCountedAsDry) {
  FlumeProject project;
  project.UseThreeFlows();
  project.Data.Study.Sections[1].DirectWsls[0] = 0;
  const RunInputs inputs = project.Inputs();
  const WuaRun run = *ComputeWua(inputs);
  const std::string warning =
      "WARNING: No WSL at these cross-sections and flows, which were counted as dry:";
  // The number beside each table is how many heads it prints, and both the warning and the line
  // naming the section must appear that often.
  const std::pair<Lines, int> cases[] = {{SummaryTable(inputs, run), 1},
                                         {SectionSummariesTable(inputs, run), 2},
                                         {CellDetailsTable(inputs, run, {}), 2}};
  for (const auto& [lines, heads] : cases) {
    EXPECT_THAT(lines, Contains(warning).Times(heads));
    EXPECT_THAT(lines, Contains("   XS #2 at 80").Times(heads));
  }
  // In the XS table, after the head of the summary.
  const Lines& sections = cases[1].first;
  const auto summary = std::ranges::find(sections, "SUMMARY:");
  // If the summary heading were absent, the search would start at the end and find nothing, so
  // this fails in that case too.
  EXPECT_NE(std::find(summary, sections.end(), warning), sections.end());
}

TEST(WuaTables, CellDetailsShowTheRatedVariablesAndTheFeedingStation) {
  FlumeProject project;
  project.Job.Methods.VelocityScanMethod = VelocityScanMethod::kAtOrAbove;
  project.Job.Methods.VelocityLimitMethod = VelocityLimitMethod::kProcessInitialVelocity;
  // The selection uses velocity and the first attribute, with 5 as VLIM and 1 as V0: (2 - 1) / (5
  // - 1) = 0.25.
  project.Job.Selections[0] = {true, {true, false, true}, {}, 10, 5, 1};
  project.Library.CurveSets[0].SetAttributeName1 = "COVER";
  project.Data.Study.Sections[0].Points[1].Attribute2 = 3;
  Lines block;
  // The block is built inside the callback, from the cells handed to it. Returning false ends the
  // run there, so the block is that of the first step; a cancelled run still counts as a success
  // for the assertion.
  ASSERT_TRUE(ComputeWua(project.Inputs(), [&](const RatedSection& step, auto cells) {
    block = CellDetailsBlock(project.Inputs(), step, cells);
    return false;
  }));
  // The velocity of 2 is a quarter of the way from V0 to VLIM.
  EXPECT_THAT(block, IsSupersetOf({"Active Variables: VELOCITY  COVER", "Usable Area =     62.50",
                                   "  2     10.0    100.0    2.000  0.500    3.000  0.250    10.00 "
                                   "   500.00   0.0313     15.63"
                                   " \xB3    0.2500  0.1250"}));
}

TEST(WuaTables, EstimatesTheNumbersOfTheCellDetails) {
  FlumeProject project;
  project.Data.Study.Sections.assign(10, {.Points = std::vector<PointRecord>(30)});
  project.Data.Study.Header.CalibrationFlowCount = 20;
  project.UseTwoOfTwelveSets();
  // Over 10 sections, 20 flows and 2 sets this comes to 454 numbers for each combination.
  EXPECT_EQ(EstimateCellDetailNumbers(project.Inputs()), 181600);
}

TEST(Reports, TheJobReportCopesWithAJobThatDoesNotFitItsStudy) {
  FlumeProject project;
  // The job keeps two reaches for a study of one section. The report goes by the job: the second
  // row has no name and no method, but its 50 still counts in the total of 100.
  project.Data.Study.Sections.pop_back();
  EXPECT_THAT(
      JobReport(project.Inputs(), "C:\\A.XFN"),
      IsSupersetOf({"Number of Cross-sections in Job: 2",
                    "  LOWER             0.00    0.50        50.00    50.00  Direct Entry WSLs",
                    "                  100.00    0.50        50.00    50.00  > NONE <",
                    "Total Reach Length = 100"}));
}

TEST(Reports, TheJobReportAndTheSectionTablesSayWhatAScanDoesWithoutVlim) {
  FlumeProject project;
  project.Job.Methods.VelocityScanMethod = VelocityScanMethod::kAtOrBelow;
  // Both texts are made afresh at each call, so the change of method further down shows in the
  // second round. A count of two means one line from each.
  const auto both = [&] {
    Lines lines = JobReport(project.Inputs(), "C:\\A.XFN");
    AppendLines(lines, SectionSummariesTable(project.Inputs(), *ComputeWua(project.Inputs())));
    return lines;
  };
  EXPECT_THAT(both(), Contains("Velocity Cell Scan Method: Vel =< VLIM").Times(2));
  EXPECT_THAT(both(), Contains("VLIM Method: If VLIM not found then WUA = 0").Times(2));
  project.Job.Methods.VelocityLimitMethod = VelocityLimitMethod::kProcessInitialVelocity;
  // Without a VLIM the initial velocity is used instead; the long wording and the short one must
  // both appear.
  EXPECT_THAT(both(),
              IsSupersetOf({
                  "VLIM Method:    If VLIM not found process V0. If V0 = 0 then calculate a V0",
                  "by looking for nearest non-zero Vel Suitability Factor and",
                  "VLIM Method: If VLIM not found process V0.",
              }));
}

TEST(Reports, AShortCurveLeavesItsColumnBlank) {
  CurveLibrary library = FlumeProject().Library;
  // The extra pair makes the depth curve the longest of the set, so the last row of the report has
  // a value in that column alone.
  library.CurveSets[0].Curves[kDepth].push_back({200, 0});
  EXPECT_EQ(
      CurveSetReport(library, "FISH.QMP", 0).back(),
      "                 \xB3  200.00   0.000 \xB3                 \xB3                 \xB3 ");
  // The file summary must not list the pairs of the curves.
  EXPECT_THAT(CurveFileSummary(library, "FISH.QMP"), Not(Contains(HasSubstr("200.00"))));
}

TEST(CurveChoice, OneAttributeAtATimeAndNoneWithoutACurve) {
  const CurveSetRecord set{.Curves = {LevelCurve(1), {}, LevelCurve(1), LevelCurve(1)}};
  CurveSelection selection;
  // Depth has no curve in this set, so switching it on changes nothing and the set stays unused.
  SwitchVariable(selection, set, kDepth, true);
  EXPECT_FALSE(selection.CurveSetUsed);
  // Switching the whole set on takes the variables that have a curve, but only the first of the
  // two attributes.
  SwitchCurveSet(selection, set, true);
  EXPECT_THAT(selection.UseVariable, ElementsAre(true, false, true, false));
  // The second attribute replaces the first, as the two exclude each other.
  SwitchVariable(selection, set, kAttribute2, true);
  EXPECT_THAT(selection.UseVariable, ElementsAre(true, false, false, true));
  SwitchVariable(selection, set, kAttribute2, false);
  // With its last variable gone the set counts as unused, without a call to SwitchCurveSet.
  SwitchVariable(selection, set, kVelocity, false);
  EXPECT_FALSE(selection.CurveSetUsed);
}

}  // namespace
}  // namespace vardune::habitat
