/*
 * Writes the hydraulic set-up reports as lines of text. A caller takes HydraulicReportHead once
 * and then HydraulicReportSection for each cross-section, with the same report kind for both. The
 * section part picks a body: a table at the measured stages, a table at the calibration flows, or
 * a summary of settings. Both tables share GeometryColumns, and all three bodies start from
 * SurveyLines. Nothing in the study or the level table is changed. Headings and number masks are
 * matched by hand, so a change of a mask's width needs the same change in the heading above it.
 */
#include "hydraulics/lib/hydraulic_reports.h"

#include <algorithm>

#include "hydraulics/lib/geometry.h"
#include "hydraulics/lib/levels.h"
#include "hydraulics/lib/method_names.h"
#include "toolkit/data/derived_values.h"
#include "toolkit/data/report_head.h"
#include "toolkit/text/masks.h"
#include "toolkit/text/numbers.h"
#include "toolkit/text/texts.h"

namespace vardune::hydraulics {
namespace {

std::string Rule() { return Repeat(kRuleCharacter, 78); }
std::string YesOrNo(bool value) { return value ? "Yes" : "No"; }

// Three texts and a closing blank. The spaces in front of the second and third count when
// CalibrationSetLines joins them into one line; the other bodies print them below each other.
Lines SurveyLines(const CrossSectionRecord& section) {
  return {"Points =" + NumberText(section.PointCount()),
          " Slope =" + NumberText(section.EnergySlope), "   SZF =" + NumberText(section.Szf), ""};
}

std::string GeometryColumns(const CrossSectionRecord& section, float level,
                            std::string_view perimeter_mask) {
  // The radius is conveyance-weighted here whatever the header's UseWeightedAreaRadius says, so
  // the column need not equal Area / Perimeter.
  const HydraulicGeometry wet =
      ComputeHydraulicGeometry(section.Points, level, RadiusKind::kConveyanceWeighted);
  // The perimeter's mask comes from the caller because the two tables give that column different
  // widths. The text starts with a space, as it is added straight after the caller's own columns.
  return " " + FormatField(wet.WetCount, "####") + "  " +
         FormatField(wet.WettedPerimeter, perimeter_mask) + " " +
         FormatField(wet.Area, "#######.##") + " " + FormatField(wet.TopWidth, "######.##") + "  " +
         FormatField(wet.HydraulicRadius, "######.##") + " " +
         FormatField(wet.MeanDepth, "####.##");
}

Lines CalibrationSetLines(const CrossSectionRecord& section) {
  const Lines survey = SurveyLines(section);
  Lines lines = {
      survey[0] + "  " + survey[1] + survey[2], "",
      "        Calib     Given   Wet      Wetted      Wetted   Wetted     Hydr.    Avg.",
      "CAL     Stage      Flow  Count     Perim.       Area     Wdth      Radius   Depth"};
  for (const int number : CalibrationSetNumbers(section)) {
    // Set numbers count from 1 and the arrays from 0: set 1 is at index 0.
    const float stage = section.CalStage[number - 1];
    lines.push_back(FormatField(number, "##") + " " + FormatField(stage, "#######.##") + " " +
                    FormatField(section.GivenFlow[number - 1], "#######.##") +
                    GeometryColumns(section, stage, "#######.##"));
  }
  AppendLines(lines, {Rule(), ""});
  return lines;
}

// `number` counts from 1, as study.Section takes it; the LevelIndex below counts from 0.
Lines CalibrationFlowLines(const Study& study, const WslTable& table, int number) {
  const CrossSectionRecord& section = study.Section(number);
  Lines lines = SurveyLines(section);
  AppendLines(lines,
              {"WSL Calculation Method: " + WslMethodName(section.WslMethod, "*NONE*"), "",
               "     Calib     Calc   Wet     Wetted      Wetted   Wetted     Hydr.    Avg.",
               "      Flow      WSL   Cnt     Perim.       Area     Wdth      Radius   Depth"});
  for (int flow = 0; flow < study.Header.CalibrationFlowCount; ++flow) {
    const float level = GetWsl(study, table, {number - 1, flow});
    // A level of 0 means none, and the first test is needed for a section whose SZF is 0 or less,
    // where 0 would pass the second. A level under the SZF is not tabulated either: 98 with an SZF
    // of 100 goes to the messages below.
    if (level > 0 && level >= section.Szf) {
      lines.push_back(FormatField(study.Header.CalibrationFlows[flow], "#######.##") + " " +
                      FormatField(level, "######.##") +
                      GeometryColumns(section, level, "######.##") + "  ");
    } else if (section.WslMethod == WslMethod::kNone) {
      // Written once for each calibration flow, since the method is the same for the whole
      // section.
      lines.push_back("WSL method not set up.");
    } else {
      lines.push_back("WSL = 0. Calculation error or WSL method not valid.");
    }
  }
  AppendLines(lines, {Rule(), ""});
  return lines;
}

// The log-log rating is written with wider masks than the two fits through modelled levels.
Lines RatingLines(const CrossSectionRecord& section, float a, float b) {
  const std::string name = WslMethodName(section.WslMethod);
  const bool log_log = section.WslMethod == WslMethod::kLogLog;
  // The third line spells the rating out as an equation. With A = 0.5, B = 0.4 and an SZF of 90, a
  // flow of 32 gives 0.5 * 4 + 90 = 92. TrimLeft takes off the padding of the masks, so that the
  // terms stand close together.
  return {name + " A = " + SpacedNumber(a), name + " B = " + SpacedNumber(b),
          "WSL = " + TrimLeft(FormatField(a, log_log ? "#######.####" : "#####.####")) +
              " * Flow ^ " + TrimLeft(FormatField(b, log_log ? "######.####" : "#####.####")) +
              " + " + TrimLeft(FormatField(section.Szf, "#######.##"))};
}

std::string AdjustmentName(const HeaderRecord& header, const CrossSectionRecord& section) {
  // Only the discharge adjustment turns to "none" when the section's beta is 0. The other two are
  // named whatever beta is, and ConveyanceLines then leaves out the BETA line.
  if (header.BetaAdjustmentType == BetaAdjustment::kDischarge) {
    return section.ConveyanceBeta != 0 ? "Discharge" : "none";
  }
  return header.BetaAdjustmentType == BetaAdjustment::kHydraulicRadius ? "Hydraulic Radius"
                                                                       : "Substrate Size";
}

Lines ConveyanceLines(const HeaderRecord& header, const CrossSectionRecord& section) {
  Lines lines = {header.ConveyanceEquation == ConveyanceEquation::kManning
                     ? "Channel Conveyance Equation: Manning N"
                     : "Channel Conveyance Equation: Chezy",
                 "Use Weighted Area Hydraulic Radius: " + YesOrNo(header.UseWeightedAreaRadius),
                 "Reduce Hydraulic Radius to HR at S.Z.F.: " + YesOrNo(header.ReduceRadiusAtSzf),
                 "Channel Conveyance Adjustment Type: " + AdjustmentName(header, section)};
  if (section.ConveyanceBeta != 0) lines.push_back("BETA =" + SpacedNumber(section.ConveyanceBeta));
  lines.emplace_back();
  return lines;
}

Lines BackwaterLines(const HeaderRecord& header, const CrossSectionRecord& section) {
  // The Manning type is a setting of the whole study; the four values after it belong to this
  // section. The spaces in front of the last three labels line up their colons.
  return {header.ManningMethod == ManningMethod::kAtSections
              ? "Step-Backwater Reach Manning Type: At cross-sections."
              : "Step-Backwater Reach Manning Type: Between cross-sections.",
          FormatPicture("XS Reach Manning:###.####", {section.ReachManning}),
          "",
          "  XS Expansion Coefficient:" + SpacedNumber(section.ExpansionCoefficient),
          "XS Contraction Coefficient:" + SpacedNumber(section.ContractionCoefficient),
          "   XS Elevation Adjustment:" + SpacedNumber(section.ElevationChange)};
}

Lines DirectEntryLines(const HeaderRecord& header, const CrossSectionRecord& section) {
  // DirectWsls must have room for CalibrationFlowCount levels; those beyond the count are not
  // looked at.
  const auto typed = std::span(section.DirectWsls).first(header.CalibrationFlowCount);
  // A 0 means that a flow has no level. With three flows, levels of 91, 92 and 93 give no line,
  // and 91, 92 and 0 give the warning.
  if (std::ranges::count(typed, 0.0f) == 0) return {};
  return {"WARNING: Direct Entry WSLs do *NOT* match Calibration Flows."};
}

// The lines depend on the method in use, so coefficients left from another method are not shown.
// The three regression methods share one layout and differ in the pair of coefficients handed
// over.
Lines LevelSettings(const HeaderRecord& header, const CrossSectionRecord& section) {
  switch (section.WslMethod) {
    case WslMethod::kLogLog:
      return RatingLines(section, section.LogLogStageA, section.LogLogStageB);
    case WslMethod::kConveyance:
      return ConveyanceLines(header, section);
    case WslMethod::kConveyanceRegression:
      return RatingLines(section, section.ConveyanceFitA, section.ConveyanceFitB);
    case WslMethod::kBackwater:
      return BackwaterLines(header, section);
    case WslMethod::kBackwaterRegression:
      return RatingLines(section, section.BackwaterFitA, section.BackwaterFitB);
    case WslMethod::kDirectEntry:
      return DirectEntryLines(header, section);
    // Calibration stages and a section without a method have no settings to show.
    default:
      return {};
  }
}

Lines VelocitySettings(const HeaderRecord& header, const CrossSectionRecord& section) {
  Lines lines = {"Vel Calculation Method: " + VelocityMethodName(section.VelocityMethod, "*none*"),
                 header.VelocityAlgorithm == VelocityAlgorithm::kRoughness
                     ? "Vel Algorithm: Manning's N"
                     : "Vel Algorithm: Velocity Distribution Factors",
                 "Use Given N's: " + YesOrNo(header.UseGivenN),
                 "Use N-min/N-max: " + YesOrNo(section.UseNLimits)};
  // The limits are printed only while they are in use, so stored but idle values do not mislead
  // the reader.
  if (section.UseNLimits) {
    AppendLines(lines,
                {"N-Min =" + NumberText(section.Nmin), "N-Max =" + NumberText(section.Nmax)});
  }
  // This BETA is the header's VRC, the exponent on depth. The one in ConveyanceLines is the
  // section's ConveyanceBeta, and a summary can show both.
  if (header.VRC != 0) lines.push_back("BETA =" + NumberText(header.VRC));
  // Tied to the log-log level method, whatever the velocity method is.
  if (section.WslMethod == WslMethod::kLogLog && header.DualSdrMethod) {
    lines.push_back("Log/Log Regression Vels from Two-Stage/Discharge Method (IOC8=2).");
  }
  // A velocity set is named for the one-velocity method, and the slope control and its limit for
  // regression. Other velocity methods add nothing here.
  if (section.VelocityMethod == VelocityMethod::kOneVelocity) {
    lines.push_back("Vels calibrated to VelSet: " + NumberText(section.VelSet));
  } else if (section.VelocityMethod == VelocityMethod::kRegression) {
    AppendLines(lines, {"IOC14: " + BetaControlText(header.BetaControl, BetaWording::kSummary),
                        "BMAX =" + NumberText(header.BMAX)});
  }
  return lines;
}

Lines SummaryLines(const HeaderRecord& header, const CrossSectionRecord& section) {
  Lines lines = SurveyLines(section);
  // PercentOfReach is printed as it is stored, so 25 stands for 25%, not 0.25.
  AppendLines(lines, {"Weighting Factor =" + NumberText(section.WeightingFactor),
                      "Cross-section represents " + FormatField(section.PercentOfReach, "###.###") +
                          "% of Total Reach.",
                      "", "   >>> WSL Calibrations <<<",
                      "WSL Calculation Method: " + WslMethodName(section.WslMethod, "*none*")});
  // This may add no lines at all; the blank before the next heading is written separately, so the
  // two blocks stay apart.
  AppendLines(lines, LevelSettings(header, section));
  AppendLines(lines, {"", "   >>> Velocity Calibrations <<<"});
  AppendLines(lines, VelocitySettings(header, section));
  AppendLines(lines, {"", Rule()});
  return lines;
}

}  // namespace

Lines HydraulicReportHead(HydraulicReport report, const CommonDataSet& data) {
  const HeaderRecord& header = data.Study.Header;
  Lines lines = ReportHead(data);
  lines.push_back(Rule());
  if (report == HydraulicReport::kSummary) {
    AppendLines(lines, {header.UnitsFlag == Units::kUs ? "Units: U.S." : "Units: Metric", ""});
  }
  // The calibration-set report goes by the sets measured at each section, so the number of
  // calibration flows has no place in its head. Its head ends with the rule above; the others get
  // a second one.
  if (report != HydraulicReport::kCalibrationSets) {
    AppendLines(lines,
                {"Number of Calibration Flows:" + NumberText(header.CalibrationFlowCount), Rule()});
  }
  return lines;
}

Lines HydraulicReportSection(HydraulicReport report, const Study& study, const WslTable& table,
                             int section_number) {
  // Section numbers count from 1 here and in the helpers below.
  const CrossSectionRecord& section = study.Section(section_number);
  Lines lines = {SectionHeading(study, section_number)};
  // The level table is read for the calibration-flow report alone. A new report kind needs a case
  // here, or its part would be just the heading.
  switch (report) {
    case HydraulicReport::kCalibrationSets:
      AppendLines(lines, CalibrationSetLines(section));
      break;
    case HydraulicReport::kCalibrationFlows:
      AppendLines(lines, CalibrationFlowLines(study, table, section_number));
      break;
    case HydraulicReport::kSummary:
      AppendLines(lines, SummaryLines(study.Header, section));
      break;
  }
  return lines;
}

}  // namespace vardune::hydraulics
