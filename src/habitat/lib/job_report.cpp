/*
 * Lays out a job's settings as lists of text lines, in one full report and two shorter tables.
 * JobReport joins the parts made by the helpers above it: the study and its reach, then the curve
 * library, the methods and the curve sets in use. The tables read the same inputs on their own.
 * Nothing here changes the job or derives lengths; the lengths and percents shown are those stored
 * in the job, while distances and end positions are worked out from them for display.
 */
#include "habitat/lib/job_report.h"

#include <array>

#include "habitat/lib/job_reach.h"
#include "habitat/lib/report_parts.h"
#include "toolkit/data/report_head.h"
#include "toolkit/text/masks.h"
#include "toolkit/text/numbers.h"
#include "toolkit/text/texts.h"

namespace vardune::habitat {
namespace {

// The names stand in the order of the method's numbers, so a new method needs its name at the
// matching place. A number outside 1 to 7 gives the first name: 5 is "Step-Backwater", while 9 or
// -1 is "> NONE <".
std::string ShortMethodName(WslMethod method) {
  constexpr std::array kNames = {"> NONE <",
                                 "Cal Stage/Flow",
                                 "Log/Log Regression",
                                 "Channel Conveyance",
                                 "Chan. Convey. Regress.",
                                 "Step-Backwater",
                                 "Step-Back. Regress.",
                                 "Direct Entry WSLs"};
  const int number = static_cast<int>(method);
  return kNames[number > 0 && number < Count(kNames) ? number : 0];
}

// Serves the study and the curve library alike, so a report shows both units when they differ. Any
// value other than kUs reads as metric.
std::string UnitsLine(Units units) {
  return units == Units::kUs ? "Units: U.S." : "Units: METRIC ";
}

Lines StudyLines(const RunInputs& inputs) {
  const Study& study = inputs.Study;
  const Job& job = inputs.Job;
  Lines lines = {"Data File: " + job.Sources.DataFileName(),
                 TrimText(study.Header.Title1),
                 TrimText(study.Header.Title2),
                 UnitsLine(study.Header.UnitsFlag),
                 "Number of Cross-sections:" + NumberText(study.CrossSectionCount()),
                 "Number of Cross-sections in Job:" + NumberText(job.JobSectionCount()),
                 "Cross-Sections Summary:",
                 "  XS Name       Distance  Weight  ReachLength  Percent  WSL Method"};
  // Stands in for cross-sections that the job has and the study lacks, so that a job that does not
  // fit can still be reported. With 5 in the job and 3 in the study, indexes 3 and 4 print this
  // default record's name and method beside the job's own numbers.
  const CrossSectionRecord missing;
  // The stored distance of an active cross-section leaves out the switched-off ones below it, so
  // the summed distances are printed instead. These are indexed by position in the whole job, like
  // job.Reaches.
  const std::vector<float> distances = DistancesBetweenActive(job.Reaches);
  for (int index : ActiveSections(job)) {
    const ReachRecord& reach = job.Reaches[index];
    const CrossSectionRecord& section =
        index < study.CrossSectionCount() ? study.Sections[index] : missing;
    // The five values fill the picture's fields from left to right and must keep the order of the
    // column heads above. The method's name is appended after the picture, so its length cannot
    // disturb the columns.
    lines.push_back(FormatPicture(R"(  \           \ #####.##   ##.##     #####.##   ###.##  )",
                                  {section.SectionName, distances[index], reach.ReachWeight,
                                   reach.ReachLength, reach.ReachPercent}) +
                    ShortMethodName(section.WslMethod));
  }
  lines.push_back("Total Reach Length =" + NumberText(TotalReachLength(job)));
  // A total of zero does not stop the report: the table above is kept and this notice is added
  // below it.
  if (TotalReachLength(job) == 0) {
    AppendLines(lines,
                {"Total Length = 0. You have not run the XS/Distance/Weight worksheet routine",
                 "in the Setup Menu."});
  }
  return lines;
}

Lines MethodLines(const WuaMethods& methods) {
  Lines lines = CsfMethodLines(methods);
  AppendLines(lines, ScanMethodLines(
                         methods, {"   If VLIM not found process V0. If V0 = 0 then calculate a V0",
                                   "by looking for nearest non-zero Vel Suitability Factor and",
                                   "interpolate a multiplier for WUA based on found Vel value."}));
  lines.push_back(ZeroAttributesLine(methods));
  return lines;
}

// Padded because the callers join several names on one line, where the next name has to start
// clear of the last.
std::string PaddedName(const CurveSetRecord& set, Variable attribute) {
  return PadRight(set.AttributeName(attribute), kNameLength);
}

Lines SelectionLines(const WuaMethods& methods, const CurveSelection& selection,
                     const CurveSetRecord& set) {
  std::string variables = "Variables used in Job: ";
  if (selection.UseVariable[kVelocity]) variables += "Velocity  ";
  if (selection.UseVariable[kDepth]) variables += "Depth  ";
  if (selection.UseVariable[kAttribute1]) variables += PaddedName(set, kAttribute1);

  Lines lines = {"Curve Set: " + PadRight(set.Label.CurveSetId, kCurveSetIdWidth),
                 "Species: " + PadRight(set.Label.Species, kSpeciesWidth),
                 "Life Stage: " + PadRight(set.Label.LifeStage, kLifeStageWidth),
                 "Other: " + PadRight(set.Label.Conditions, kConditionsWidth),
                 "Attribute 1 Name: " + PaddedName(set, kAttribute1),
                 "Attribute 2 Name: " + PaddedName(set, kAttribute2),
                 variables};
  // Here the second attribute gets a line of its own below the variables, whereas
  // ActiveCurveSetsTable puts all of them on one line.
  if (selection.UseVariable[kAttribute2]) lines.push_back(PaddedName(set, kAttribute2));
  // These three settings are listed just for the feeding-station methods.
  if (methods.UsesFeedingStation()) {
    AppendLines(lines, {FormatPicture("Scan Distance =####.##", {selection.SearchDistance}),
                        FormatPicture("         VLIM =####.###", {selection.Vlim}),
                        FormatPicture("     Given V0 =####.###", {selection.V0})});
  }
  // The indent comes after the optional lines are in, so that it covers them too. The blank line
  // that separates one curve set from the next is added afterwards and stays empty.
  for (std::string& line : lines) line.insert(0, Blanks(4));
  lines.emplace_back();
  return lines;
}

}  // namespace

Lines JobReport(const RunInputs& inputs, const std::string& job_file_name) {
  const Job& job = inputs.Job;
  const CurveLibrary& library = inputs.Library;
  Lines lines = {"Job Report File " + DateTimeStamp(), "Job File: " + job_file_name,
                 job.Sources.JobNotes, "Simulated Flows:"};
  // With no flows, the heading stands alone.
  for (float flow : job.SimulationFlows) lines.push_back(FormatPicture("  #######.#", {flow}));
  lines.push_back(PageRule());
  AppendLines(lines, StudyLines(inputs));
  AppendLines(lines,
              {PageRule(), "Criteria Curve File: " + job.Sources.CurveLibraryName(),
               library.LibraryTitle1, library.LibraryTitle2, UnitsLine(library.CurveLibraryUnits)});
  AppendLines(lines, MethodLines(job.Methods));
  AppendLines(lines, {"", "Curve Set(s) Summary:"});
  // The index picks both the selection in the job and the curve set in the library, which
  // therefore have to be in the same order.
  for (int set : UsedCurveSets(job, library)) {
    AppendLines(lines, SelectionLines(job.Methods, job.Selections[set], library.CurveSets[set]));
  }
  lines.push_back(PageRule());
  return lines;
}

Lines ActiveCurveSetsTable(const RunInputs& inputs, const std::string& job_file_name) {
  const Job& job = inputs.Job;
  const HeaderRecord& header = inputs.Study.Header;
  Lines lines = {"", ""};
  // Without a file name the job's notes are dropped as well, and the table opens with the study.
  // JobReport prints its "Job File" line in either case.
  if (!job_file_name.empty()) {
    AppendLines(lines, {"Job File: " + job_file_name, job.Sources.JobNotes, ""});
  }
  AppendLines(lines, {"VDK Data File: " + job.Sources.DataFileName(), TrimText(header.Title1),
                      TrimText(header.Title2),
                      "VDK Data File Attribute 1 Name: " + TrimText(header.AttributeName1),
                      "VDK Data File Attribute 2 Name: " + TrimText(header.AttributeName2), "",
                      "QMP Criteria Curve Library File: " + job.Sources.CurveLibraryName(),
                      inputs.Library.LibraryTitle1, inputs.Library.LibraryTitle2, "", "",
                      "ACTIVE CURVE SETS IN JOB FILE:", ""});
  for (int index : UsedCurveSets(job, inputs.Library)) {
    const CurveSetRecord& set = inputs.Library.CurveSets[index];
    const auto& use = job.Selections[index].UseVariable;
    // The line is written even when no variable is switched on, and then holds the heading alone.
    std::string variables = "ACTIVE VARIABLES: ";
    if (use[kVelocity]) variables += "VELOCITY  ";
    if (use[kDepth]) variables += "DEPTH  ";
    if (use[kAttribute1]) variables += PaddedName(set, kAttribute1);
    if (use[kAttribute2]) variables += PaddedName(set, kAttribute2);
    AppendLines(lines,
                {"Curve Set ID: " + set.Label.CurveSetId, "Species Name: " + set.Label.Species,
                 "  Life Stage: " + set.Label.LifeStage, "   Condition: " + set.Label.Conditions,
                 variables, "", ""});
  }
  return lines;
}

Lines ReachTable(const RunInputs& inputs) {
  const Job& job = inputs.Job;
  // The heading names the method that the job has stored; nothing is recomputed for it here.
  const bool by_percents = job.JobReachCalcType == ReachCalcType::kPercentages;
  Lines lines =
      UnderTableHead(job.Sources.DataFileName(), inputs.Study.Header, "Distance, Weighting Factors",
                     {by_percents ? "Calculation Method: Percentages"
                                  : "Calculation Method: Distance/Weighting Factors",
                      "", " XS  XS           Upstream    Weight   Percent   Section        End",
                      "NUM  Name         Distance    Factor  of Reach    Length   Position",
                      Repeat(kRuleCharacter, 79)});
  // Both lists have an entry for each cross-section of the job, switched off or not, so the index
  // from ActiveSections fits them directly.
  const std::vector<float> ends = EndPositions(job.Reaches);
  const std::vector<float> distances = DistancesBetweenActive(job.Reaches);
  for (int index : ActiveSections(job)) {
    const ReachRecord& reach = job.Reaches[index];
    // The number printed is the place in the whole job, counted from 1, so switched-off
    // cross-sections leave gaps: with the second one off, the rows are numbered 1, 3 and so on.
    lines.push_back(
        FormatPicture(R"(### \          \ ######.##   ####.##   ###.### ######.## #######.##)",
                      {index + 1, inputs.Study.Sections[index].SectionName, distances[index],
                       reach.ReachWeight, reach.ReachPercent, reach.ReachLength, ends[index]}));
  }
  lines.emplace_back();
  return lines;
}

}  // namespace vardune::habitat
