/*
 * Writes one step of a run as a block of text: the curve set, flow and cross-section, the water
 * level with its warnings, the methods and areas, then a table with a line per cell.
 * CellDetailsBlock puts the parts in order and leaves the table to CellLines, which chooses its
 * columns with the same IsRated, RatedAttribute and AttributeToRate that the rating itself uses.
 * EstimateCellDetailNumbers works apart from these, from counts alone, and formats nothing.
 */
#include "habitat/lib/cell_details.h"

#include "habitat/lib/attribute_match.h"
#include "habitat/lib/report_parts.h"
#include "habitat/lib/wua_tables.h"
#include "toolkit/text/masks.h"
#include "toolkit/text/numbers.h"
#include "toolkit/text/texts.h"

namespace vardune::habitat {
namespace {

Lines LevelLines(const RatedSection& step) {
  Lines lines = {FormatPicture("Water Surface Level:######.###", {step.Wsl})};
  // A level of zero or less is printed without being compared with the banks.
  if (step.Wsl <= 0) return lines;
  // With a level of 102.5 and a low bank of 101, the warning gives 1.5 and 101. A level equal to
  // the bank gives no warning, and a high enough one gives both.
  if (step.LowBank < step.Wsl) {
    lines.push_back(FormatPicture("WARNING: WSL is#####.### greater than Low Bank  (#####.###)",
                                  {step.Wsl - step.LowBank, step.LowBank}));
  }
  if (step.HighPoint < step.Wsl) {
    lines.push_back(FormatPicture("WARNING: WSL is#####.### greater than High Bank (#####.###)",
                                  {step.Wsl - step.HighPoint, step.HighPoint}));
  }
  return lines;
}

// A column for each variable that is rated, and two for the feeding station where it applies.
Lines CellLines(const RunInputs& inputs, const RatedSection& step,
                std::span<const CellRecord> cells) {
  const CurveSetRecord& set = inputs.Library.CurveSets[step.CurveSetIndex];
  const CurveSelection& selection = inputs.Job.Selections[step.CurveSetIndex];
  const bool velocity = IsRated(kVelocity, selection, set);
  const bool depth = IsRated(kDepth, selection, set);
  const std::optional<Variable> attribute = RatedAttribute(selection, set);
  const bool feeding = AppliesFeedingStation(inputs.Job.Methods, selection);

  // The heading grows by the same conditions, in the same order, as each line below. A column
  // added or moved here needs the same change in the loop, or the figures stand under the wrong
  // titles.
  std::string heading = " PT      X        Y   ";
  if (velocity) heading += "     VEL  VelSF ";
  if (depth) heading += "   DEPTH DpthSF ";
  if (attribute) heading += attribute == kAttribute1 ? "   ATTR1   A1SF " : "   ATTR2   A2SF ";
  heading += "   WIDTH      AREA  *   CSF  =  UAREA";
  if (feeding) heading += "  \xB3 FeedFactor   CSF1";

  // Sixteen characters wide, like the heading pieces for velocity, depth and attribute, which
  // keeps the columns aligned.
  constexpr std::string_view kRatedValue = "####.### ##.### ";
  const float length = inputs.Job.Reaches[step.SectionIndex].ReachLength;
  const auto point_attribute = AttributeToRate(inputs.Study.Header, selection, set);
  Lines lines = {heading};
  for (int index = 0; index < Count(cells); ++index) {
    // Cells and points share an index, as there is one cell per vertical.
    const PointRecord& point = inputs.Study.Sections[step.SectionIndex].Points[index];
    const CellRecord& cell = cells[index];
    std::string& line = lines.emplace_back(
        FormatPicture("### ######.# ######.# ", {index + 1, point.Station, point.Elevation}));
    if (velocity) line += FormatPicture(kRatedValue, {cell.Velocity, cell.Vsf});
    if (depth) line += FormatPicture(kRatedValue, {cell.Depth, cell.Dsf});
    if (attribute) line += FormatPicture(kRatedValue, {point.*point_attribute, cell.Asf});
    // A cell 4 wide with a CSF of 0.5 in a reach of 50 shows an area of 200 and a usable area of
    // 100.
    line +=
        FormatPicture("#####.## ######.##  ##.#### ######.##",
                      {cell.Width, cell.Width * length, cell.Csf, cell.Width * cell.Csf * length});
    if (feeding) {
      line += FormatPicture(" \xB3   ##.#### ##.####", {cell.FeedingFactor, cell.CsfBeforeFeeding});
    }
  }
  return lines;
}

}  // namespace

Lines CellDetailsBlock(const RunInputs& inputs, const RatedSection& step,
                       std::span<const CellRecord> cells) {
  const Job& job = inputs.Job;
  const CurveSetRecord& set = inputs.Library.CurveSets[step.CurveSetIndex];
  const CurveSelection& selection = job.Selections[step.CurveSetIndex];

  Lines lines = {Repeat('-', 40)};
  AppendLines(lines, CurveSetLines(set.Label));
  AppendLines(lines,
              {"Simulated Flow: " + NumberText(job.SimulationFlows[step.FlowIndex]),
               "Cross-section: " + TrimText(inputs.Study.Sections[step.SectionIndex].SectionName)});
  AppendLines(lines, LevelLines(step));
  AppendLines(
      lines,
      {"", "Cell Reach Length: " + NumberText(job.Reaches[step.SectionIndex].ReachLength), ""});
  // The job's methods alone decide about these settings, while the extra columns in CellLines
  // depend on AppliesFeedingStation, which is given the curve set's selection as well.
  if (job.Methods.UsesFeedingStation()) {
    AppendLines(lines,
                {FormatPicture(" Scan Distance for VLIM:#####.##", {selection.SearchDistance}),
                 FormatPicture("         Velocity Limit:#####.##", {selection.Vlim}),
                 FormatPicture(" Given Initial Velocity:#####.##", {selection.V0}), ""});
  }
  AppendLines(lines,
              {ZeroAttributesLine(job.Methods), ActiveVariablesLine(selection, set), "",
               FormatPicture(" Gross Area =#######.##", {step.Areas.Gross}),
               FormatPicture("Usable Area =#######.##", {step.Areas.Usable}), "", "Cell Details:"});
  AppendLines(lines, CellLines(inputs, step, cells));
  lines.emplace_back();
  return lines;
}

long EstimateCellDetailNumbers(const RunInputs& inputs) {
  constexpr int kSpareLines = 10;
  constexpr int kNumbersPerLine = 11;
  constexpr int kNumbersPerHeading = 14;
  const std::vector<int> active = ActiveSections(inputs.Job);
  // Without this, the average below would divide by zero.
  if (active.empty()) return 0;

  double points = 0;
  for (int section : active) points += inputs.Study.Sections[section].PointCount();
  // Uses the average number of points per active section, so sections of unequal size are not
  // counted one by one.
  const long lines = NearestInt(points / Count(active) + kSpareLines);
  const long blocks = inputs.Job.SimulationFlowCount() * Count(active) *
                      Count(UsedCurveSets(inputs.Job, inputs.Library));
  // With 5 flows, 4 active sections averaging 20 points and 2 curve sets, there are 40 blocks of
  // 30 lines, which gives 40 * (11 * 30 + 14) = 13760.
  return blocks * (kNumbersPerLine * lines + kNumbersPerHeading);
}

}  // namespace vardune::habitat
