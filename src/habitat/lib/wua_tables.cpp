/*
 * Builds the text reports of a finished or cancelled run as lists of lines, from the inputs, the
 * stored area tables and the rated steps. Little is calculated here beyond sums and scaling to
 * 1000 units of reach. The reports start from one of two heads and close with the summary blocks
 * of AppendSummaryBlocks, drawn in one of two widths. A curve set is known throughout by its
 * library index, which also picks its selection in the job and its column in the WUA table. The
 * helpers keep no state between calls, so the order of calls is simply the order on the page.
 */
#include "habitat/lib/wua_tables.h"

#include <algorithm>
#include <map>
#include <set>

#include "habitat/lib/attribute_match.h"
#include "habitat/lib/missing_levels.h"
#include "habitat/lib/report_parts.h"
#include "toolkit/data/report_head.h"
#include "toolkit/text/masks.h"
#include "toolkit/text/texts.h"

namespace vardune::habitat {
namespace {

// Number pictures for the parts of a summary block whose width depends on the report; the column
// headings are shared.
struct SummaryPictures {
  std::string_view ScanDistance;
  std::string_view VelocityLimit;
  std::string_view Row;
};

constexpr SummaryPictures kUsualPictures = {"Cell Scan Distance =####.##",
                                            "              VLIM =####.##",
                                            "#######.##   ##########.##  #########.##    #####.##"};
// The percentage gains two places by taking two of the blanks before it, so the row keeps its
// length and still fits the shared headings.
constexpr SummaryPictures kWidePictures = {"Cell Scan Distance =#####.##",
                                           "              VLIM =#####.##",
                                           "#######.##   ##########.##  #########.##  #######.##"};

// The cross-sections of the steps whose water stands above the bank, each with those flows.
std::vector<SectionWithoutLevel> SectionsAbove(std::span<const RatedSection> steps,
                                               float RatedSection::*bank) {
  // The steps can hold several curve sets, which repeat the same cross-section and flow. The set
  // keeps one entry for each pair, and both containers sort in rising order. Two curve sets with
  // section 3 above its bank at flow 1 thus give one entry, not two.
  std::map<int, std::set<int>> flows_above;
  for (const RatedSection& step : steps) {
    // A level of zero or less counts as no level, as in FlowBlock. Without the first test, a level
    // of 0 over a bank at -5 would be reported as high water. A level equal to the bank is not
    // above it.
    if (step.Wsl > 0 && step.Wsl > step.*bank) {
      flows_above[step.SectionIndex].insert(step.FlowIndex);
    }
  }
  std::vector<SectionWithoutLevel> sections;
  for (const auto& [section, flows] : flows_above) {
    sections.push_back({section, {flows.begin(), flows.end()}});
  }
  return sections;
}

// Water above a bank has left the survey, so its habitat is not counted. The warning names the
// cross-sections and flows, as the cross-sections counted as dry are named.
Lines BankWarning(const Job& job, std::span<const RatedSection> steps) {
  // The graver case is tried first and hides the milder one: if section 1 is above both banks and
  // section 2 above its low bank only, the warning names section 1 alone. With neither case the
  // result has no lines, not even the blank one, so callers can append it without a test.
  std::vector<SectionWithoutLevel> above = SectionsAbove(steps, &RatedSection::HighPoint);
  Lines lines = {"", "WARNING: WSL greater than BOTH Banks at one or more cross-sections."};
  if (above.empty()) {
    above = SectionsAbove(steps, &RatedSection::LowBank);
    if (above.empty()) return {};
    lines.back() = "WARNING: WSL greater than Low Bank at one or more cross-sections.";
  }
  for (const std::string& line : SectionsWithoutLevelsLines(job, above)) {
    lines.push_back("   " + line);
  }
  return lines;
}

Lines TitleLines(const RunInputs& inputs) {
  const HeaderRecord& header = inputs.Study.Header;
  return {TrimText(header.Title1), TrimText(header.Title2), DateTimeStamp()};
}

// Shared by TableHead and the closing summary of SectionSummariesTable. SectionTablesHead words
// its settings separately, so a new setting has to be added there too.
Lines SettingsLines(const WuaMethods& methods) {
  const bool centered = methods.CellPositionMethod == CellPositionMethod::kCentered;
  Lines lines = CsfMethodLines(methods);
  AppendLines(lines, {std::string("Cell Position Method: ") +
                          (centered ? "Centered over vertical" : "Offset to right"),
                      ZeroAttributesLine(methods),
                      "Velocity Scan Method: " + ScanMethodName(methods.VelocityScanMethod)});
  if (methods.UsesFeedingStation()) {
    lines.push_back("Velocity Limit Method: " +
                    VelocityLimitMethodText(methods.VelocityLimitMethod));
  }
  return lines;
}

Lines TableHead(const RunInputs& inputs) {
  Lines lines = TitleLines(inputs);
  AppendLines(lines, {PageRule(), ""});
  AppendLines(lines, SettingsLines(inputs.Job.Methods));
  AppendLines(lines, CountedAsDryLines(inputs));
  return lines;
}

// Appends one block for each used curve set. The warning is repeated in the blocks, and callers
// that pass none get no gap in its place.
void AppendSummaryBlocks(Lines& lines, const RunInputs& inputs, const WuaRun& run,
                         const SummaryPictures& pictures, const Lines& warning = {}) {
  const Job& job = inputs.Job;
  for (int index : UsedCurveSets(job, inputs.Library)) {
    const CurveSetRecord& set = inputs.Library.CurveSets[index];
    const CurveSelection& selection = job.Selections[index];
    AppendLines(lines, {"", "Weighted Usable Area per 1000 reach length units for "});
    AppendLines(lines, CurveSetLines(set.Label));
    if (job.Methods.UsesFeedingStation()) {
      AppendLines(
          lines, {FormatPicture(pictures.ScanDistance, {selection.SearchDistance}),
                  FormatPicture(pictures.VelocityLimit, {selection.Vlim}),
                  FormatPicture("                V0 =####.##", {InitialVelocity(selection, set)})});
    }
    AppendLines(lines, warning);
    AppendLines(lines, {"", " SIMULATED           TOTAL      WEIGHTED     PERCENT",
                        " DISCHARGE    SURFACE AREA   USABLE AREA    OF TOTAL"});
    for (int flow = 0; flow < job.SimulationFlowCount(); ++flow) {
      const float gross = run.Table.GrossAreaTable[flow];
      // The gross area depends on the flow alone, while the usable area also depends on the curve
      // set, hence the second index. Both tables need an entry for each simulation flow even when
      // the run was cancelled, as the loop does not stop early.
      const float usable = run.Table.WuaTable[flow][index];
      lines.push_back(FormatPicture(
          pictures.Row, {job.SimulationFlows[flow], gross, usable, PercentOfGross(usable, gross)}));
    }
    lines.push_back(PageRule());
  }
  // Stands after the loop, so the mark appears once and closes the report, however many curve sets
  // are used.
  if (run.Cancelled) lines.push_back(">>> CANCELLED <<<");
}

Lines SectionTablesHead(const RunInputs& inputs) {
  const WuaMethods& methods = inputs.Job.Methods;
  Lines lines = TitleLines(inputs);
  AppendLines(lines, {PageRule(), ""});
  AppendLines(lines, CsfMethodLines(methods, 0));
  AppendLines(lines, ScanMethodLines(methods, {"If VLIM not found process V0."}));
  lines.push_back(ZeroAttributesLine(methods));
  AppendLines(lines, CountedAsDryLines(inputs));
  lines.push_back(PageRule());
  return lines;
}

Lines CurveSetBlock(const RunInputs& inputs, int index) {
  const CurveSetRecord& set = inputs.Library.CurveSets[index];
  const CurveSelection& selection = inputs.Job.Selections[index];
  Lines lines = CurveSetLines(set.Label);
  lines.push_back(ActiveVariablesLine(selection, set));
  if (inputs.Job.Methods.UsesFeedingStation()) {
    AppendLines(lines,
                {FormatPicture("Scan Distance for VLIM:######.##", {selection.SearchDistance}),
                 FormatPicture("VLIM:######.##", {selection.Vlim}),
                 FormatPicture("  V0:######.##", {InitialVelocity(selection, set)}) +
                     (selection.V0 == 0 ? " (Found)" : " (Given)")});
  }
  lines.emplace_back();
  return lines;
}

// `steps` are those of one curve set at this flow.
Lines FlowBlock(const Job& job, float flow, std::span<const RatedSection> steps) {
  Lines lines = {"SIMULATED FLOW: " + TrimLeft(FormatPicture("#######.#", {flow})), "",
                 "                 Reach  --------AREA---------   ----AREA PER 1000----   Percent",
                 " XS       WSL   Length       Gross      Usable      Gross      Usable    Usable"};
  // One factor scales gross and usable areas alike, so a single percentage serves both pairs of
  // columns.
  const float factor = PerThousandFactor(job);
  SectionAreas sum;
  for (const RatedSection& step : steps) {
    const float length = job.Reaches[step.SectionIndex].ReachLength;
    // A cross-section without a level or without reach length gets no row and adds nothing to the
    // sums. BankWarning still receives the full steps, so it can name a cross-section that has no
    // row here.
    if (step.Wsl <= 0 || length <= 0) continue;
    const auto [gross, usable] = step.Areas;
    lines.push_back(FormatPicture(
        "### ######.## ######.# #########.# #########.# ########.# #########.#   ####.##",
        {step.SectionIndex + 1, step.Wsl, length, gross, usable, gross * factor, usable * factor,
         PercentOfGross(usable, gross)}));
    sum.Gross += gross;
    sum.Usable += usable;
  }
  lines.push_back(PageRule());
  // TotalReachLength sees the job and not the steps, so the printed length takes no account of
  // rows skipped above and may differ from the sum of the lengths listed.
  lines.push_back(FormatPicture(
      "TOTALS     ########.## #########.# #########.# ########.# #########.#  #####.##",
      {TotalReachLength(job), sum.Gross, sum.Usable, sum.Gross * factor, sum.Usable * factor,
       PercentOfGross(sum.Usable, sum.Gross)}));
  AppendLines(lines, BankWarning(job, steps));
  AppendLines(lines, {"", ""});
  return lines;
}

}  // namespace

Lines SummaryTable(const RunInputs& inputs, const WuaRun& run) {
  Lines lines = TableHead(inputs);
  // The warning is drawn from the steps of the whole run, so the blocks of different curve sets
  // carry the same text.
  AppendSummaryBlocks(lines, inputs, run, kUsualPictures, BankWarning(inputs.Job, run.Steps));
  return lines;
}

Lines SectionSummariesTable(const RunInputs& inputs, const WuaRun& run) {
  const Job& job = inputs.Job;
  Lines lines = SectionTablesHead(inputs);
  for (int set : UsedCurveSets(job, inputs.Library)) {
    // Sorts the steps of this curve set by flow, keeping their order within a flow, because
    // FlowBlock needs them side by side in memory. FlowIndex must be below the simulation flow
    // count. A flow without steps still gets its block, with headings and totals but no rows.
    std::vector<std::vector<RatedSection>> by_flow(job.SimulationFlowCount());
    for (const RatedSection& step : run.Steps) {
      if (step.CurveSetIndex == set) by_flow[step.FlowIndex].push_back(step);
    }
    AppendLines(lines, CurveSetBlock(inputs, set));
    for (int flow = 0; flow < job.SimulationFlowCount(); ++flow) {
      AppendLines(lines, FlowBlock(job, job.SimulationFlows[flow], by_flow[flow]));
    }
  }
  AppendLines(lines, {"", PageRule(), "SUMMARY:"});
  AppendLines(lines, TitleLines(inputs));
  AppendLines(lines, {"", ""});
  AppendLines(lines, SettingsLines(job.Methods));
  AppendLines(lines, CountedAsDryLines(inputs));
  // No warning is passed, as the flow blocks above have already given theirs.
  AppendSummaryBlocks(lines, inputs, run, kWidePictures);
  return lines;
}

Lines CellDetailsTable(const RunInputs& inputs, const WuaRun& run, Lines blocks) {
  const Lines head = TableHead(inputs);
  Lines lines = std::move(blocks);
  // The head is built once and used twice, so the opening and the closing summary show the same
  // date and time. The gathered blocks are moved rather than copied, and the head is then put in
  // front of them.
  lines.insert(lines.begin(), head.begin(), head.end());
  AppendLines(lines, {"", PageRule()});
  AppendLines(lines, head);
  AppendSummaryBlocks(lines, inputs, run, kUsualPictures);
  return lines;
}

Lines CurveSetLines(const CurveSetLabel& label) {
  return {"Curve Set: " + label.CurveSetId, "Species: " + label.Species,
          "Life Stage: " + label.LifeStage, "Misc: " + label.Conditions};
}

// Names are followed by two blanks as a separator, and the attribute comes last under the name the
// curve set gives it. With velocity and depth rated and no attribute, the line is "Active
// Variables: VELOCITY  DEPTH  ".
std::string ActiveVariablesLine(const CurveSelection& selection, const CurveSetRecord& set) {
  std::string line = "Active Variables: ";
  if (IsRated(kVelocity, selection, set)) line += "VELOCITY  ";
  if (IsRated(kDepth, selection, set)) line += "DEPTH  ";
  if (const auto attribute = RatedAttribute(selection, set)) line += set.AttributeName(*attribute);
  return line;
}

}  // namespace vardune::habitat
