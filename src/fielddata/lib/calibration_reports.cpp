/*
 * Builds three text reports from a study without changing it. Two go section by section and list
 * the calibration sets: one prints stored stages and flows, the other computes the wetted geometry
 * at each stage. The third sets the given and the calculated flows of all sections side by side in
 * two tables, both made by FlowTable. Lines are returned ready for output, and their columns
 * depend on fixed field widths.
 */
#include "fielddata/lib/calibration_reports.h"

#include "fielddata/lib/report_parts.h"
#include "fielddata/lib/wetted_geometry.h"
#include "toolkit/data/derived_values.h"
#include "toolkit/data/report_head.h"
#include "toolkit/text/masks.h"
#include "toolkit/text/numbers.h"
#include "toolkit/text/texts.h"

namespace vardune::fielddata {
namespace {

// Ten characters wide. With the two blanks that follow each figure, a column of the flow tables
// takes 12.
constexpr std::string_view kFlowMask = "#######.##";

std::string SlopeAndSzf(const CrossSectionRecord& section) {
  return "Slope =" + NumberText(section.EnergySlope) + "   SZF =" + NumberText(section.Szf);
}

// `set_number` counts from 1 and the arrays from 0. The geometry is computed here from the points,
// so it follows the current bed and stage.
std::string GeometryRow(const CrossSectionRecord& section, int set_number) {
  const float stage = section.CalStage[set_number - 1];
  const hydraulics::HydraulicGeometry wet = ComputeWettedGeometry(section.Points, stage);
  return FormatField(set_number, "##") + " " + FormatField(stage, "#######.##") + " " +
         FormatField(section.GivenFlow[set_number - 1], "########.#") + " " +
         FormatField(wet.WetCount, "####") + "  " + FormatField(wet.WettedPerimeter, "########.#") +
         "  " + FormatField(wet.Area, "########.#") + " " + FormatField(wet.TopWidth, "#######.#") +
         "  " + FormatField(wet.HydraulicRadius, "####.##") + " " +
         FormatField(wet.MeanDepth, "####.##") + "  ";
}

// Looks at given and calculated flows alike, so that both tables get the same columns. Sets below
// the highest are kept even if empty: flows in sets 1 and 3 alone give 3, and column 2 stays
// blank.
int HighestSetWithFlow(const Study& study) {
  int highest = 0;
  for (const CrossSectionRecord& section : study.Sections) {
    // Starts at the highest set found so far, as lower ones cannot raise the result.
    for (int set = highest; set < kSetCount; ++set) {
      if (section.GivenFlow[set] > 0 || section.CalcFlow[set] > 0) highest = set + 1;
    }
  }
  return highest;
}

// What differs between the two tables. `Flows` points to the member of the cross-section to print,
// so one function can serve both.
struct FlowTableKind {
  const char* Title;
  const char* AverageLabel;
  SetValues CrossSectionRecord::*Flows;
  const char* AngleNote;
};

// Over the cross-sections that have a flow in the set.
std::string AverageCell(const Study& study, const FlowTableKind& kind, int set) {
  float sum = 0;
  float count = 0;
  for (const CrossSectionRecord& section : study.Sections) {
    const float flow = (section.*kind.Flows)[set];
    sum += flow;
    // A flow of 0 counts as absent: 10, 0 and 20 average to 15, not 10.
    if (flow != 0) ++count;
  }
  // Without any flow the cell is blank but as wide as a figure, which keeps later averages in
  // their columns.
  return count > 0 ? FormatField(sum / count, kFlowMask) : Blanks(Count(kFlowMask));
}

Lines FlowTable(const Study& study, const FlowTableKind& kind) {
  const int set_count = HighestSetWithFlow(study);
  // The heading's 23 characters and "CAL1" end at column 27, as does the first figure: 17
  // characters of number and name, then 10 of the mask. Both average labels are 17 wide for the
  // same reason.
  std::string heading = "    XSEC               ";
  std::string averages = kind.AverageLabel;
  for (int set = 0; set < set_count; ++set) {
    // Four characters of label and 8 blanks make up the 12 of a column, as long as set numbers
    // have one digit.
    heading += "CAL" + IntToText(set + 1) + Blanks(8);
    averages += AverageCell(study, kind, set) + "  ";
  }
  Lines lines{kind.Title, heading, PageRule()};
  for (int number = 1; number <= study.CrossSectionCount(); ++number) {
    const CrossSectionRecord& section = study.Section(number);
    std::string row = FormatPicture("### \\          \\ ", {number, section.SectionName});
    for (int set = 0; set < set_count; ++set) {
      row += FieldOrBlank((section.*kind.Flows)[set], kFlowMask) + "  ";
    }
    // Comes after the last column, so it shifts no figure. For the given flows the note is empty.
    if (section.UseAnglesFlag) row += kind.AngleNote;
    // Removes the blanks that empty cells and the column gaps leave at the end.
    lines.push_back(TrimRight(row));
  }
  AppendLines(lines, {PageRule(), TrimRight(averages)});
  return lines;
}

}  // namespace

Lines CalibrationsReport(const Study& study) {
  Lines lines{PageRule()};
  for (int number = 1; number <= study.CrossSectionCount(); ++number) {
    const CrossSectionRecord& section = study.Section(number);
    AppendLines(lines,
                {SectionHeading(study, number), "Points =" + NumberText(section.PointCount()),
                 "WeightFactor =" + NumberText(section.WeightingFactor), SlopeAndSzf(section), "",
                 "CAL        Stage     GivenFlow      CalcFlow"});
    // Only the sets that CalibrationSetNumbers returns get a line. Its numbers count from 1, hence
    // the subtraction before indexing.
    for (const int set_number : CalibrationSetNumbers(section)) {
      const int set = set_number - 1;
      lines.push_back(FormatField(set_number, "###") + "  " +
                      FormatField(section.CalStage[set], "########.##") + "  " +
                      FormatField(section.GivenFlow[set], "#########.##") + "  " +
                      FormatField(section.CalcFlow[set], "#########.##"));
    }
    // Closes each section; with the rule at the top, a study without sections still gives one
    // line.
    lines.push_back(PageRule());
  }
  return lines;
}

// Has no opening rule, unlike CalibrationsReport, so a study without sections gives no lines at
// all.
Lines HydraulicInformationReport(const Study& study) {
  Lines lines;
  for (int number = 1; number <= study.CrossSectionCount(); ++number) {
    const CrossSectionRecord& section = study.Section(number);
    AppendLines(
        lines,
        {SectionHeading(study, number),
         "Points =" + NumberText(section.PointCount()) + "   " + SlopeAndSzf(section), "",
         "        Calib      Given  Wet      Wetted      Wetted    Wetted    Hydr.    Avg.",
         "CAL     Stage       Flow  Cnt      Perim.        Area      Wdth   Radius   Depth"});
    for (const int set_number : CalibrationSetNumbers(section)) {
      lines.push_back(GeometryRow(section, set_number));
    }
    AppendLines(lines, {PageRule(), ""});
  }
  return lines;
}

Lines SummaryDischargeReport(const Study& study) {
  // The given flows come first, with a blank line before the calculated ones. The angle note goes
  // only with the latter, on rows whose section has UseAnglesFlag set.
  Lines lines = FlowTable(study, {"GIVEN FLOWS (Best Estimate):", "  AVG.           ",
                                  &CrossSectionRecord::GivenFlow, ""});
  lines.push_back("");
  AppendLines(lines, FlowTable(study, {"CALCULATED FLOWS:", "   AVG.          ",
                                       &CrossSectionRecord::CalcFlow, " Angles used in Vel calc"}));
  return lines;
}

}  // namespace vardune::fielddata
