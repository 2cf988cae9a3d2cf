/*
 * Lays out calculated velocities and adjustment factors as lines of fixed-width text. FlowColumns
 * runs the velocity calculation once for each calibration flow, and both VelocityTable and
 * VafTable draw on its columns, the first setting flows side by side and the second giving each
 * flow a row. The section's settings are read from the calibrated model and not from the study, so
 * the text shows what the calculation used. Levels and flows come from the study, so model and
 * section number must belong together.
 */
#include "hydraulics/lib/velocity_tables.h"

#include <algorithm>

#include "hydraulics/lib/cell_velocities.h"
#include "hydraulics/lib/levels.h"
#include "hydraulics/lib/method_names.h"
#include "hydraulics/lib/stage_discharge.h"
#include "toolkit/text/masks.h"
#include "toolkit/text/numbers.h"
#include "toolkit/text/texts.h"

namespace vardune::hydraulics {
namespace {

constexpr char kDivider[] = " \xB3 ";
constexpr std::string_view kStationMask = "######.#";

struct FlowColumn {
  float Flow = 0;
  float Level = 0;
  CellVelocities Cells;
};

// The columns stand in the order of the calibration flows. Section numbers count from 1 and the
// level index from 0, hence the subtraction.
std::vector<FlowColumn> FlowColumns(const Study& study, int number, const VelocityModel& model) {
  std::vector<FlowColumn> columns;
  for (int index = 0; index < study.Header.CalibrationFlowCount; ++index) {
    const float flow = study.Header.CalibrationFlows[index];
    const float level = SettledLevel(study, {number - 1, index});
    // Without a level above 0 the velocities are calculated for a flow of 0, but the column keeps
    // its real flow, so the tables still show it.
    columns.push_back({flow, level, ComputeCellVelocities(model, level > 0 ? flow : 0, level)});
  }
  return columns;
}

Lines SectionTitle(const std::string& title, int number, const VelocityModel& model) {
  return {"", Repeat(kRuleCharacter, 78),
          title + " table for XS #" + SpacedNumber(number) + TrimText(model.Section.SectionName)};
}

std::string LevelBasis(const VelocityModel& model) {
  return "WSLs based on " + WslMethodName(model.Section.WslMethod);
}

// Distribution factors are named by the algorithm; with any other algorithm the velocity method is
// what tells the reader how the figures arose.
Lines VelocityBasis(const VelocityModel& model) {
  const std::string basis =
      model.Algorithm == VelocityAlgorithm::kDistributionFactors
          ? VelocityAlgorithmName(model.Algorithm)
          : VelocityMethodName(model.Section.VelocityMethod, "Vel-Method not set up");
  return {"", "VELs based on " + basis, "Calibration Set Used:" + NumberText(model.Section.CalSet)};
}

Lines VelocityGrid(const std::vector<PointRecord>& points, const std::vector<FlowColumn>& columns) {
  // The last flow sets the width of the whole grid: with 12000 there, all columns get 11
  // characters instead of 10.
  const bool wide = !columns.empty() && columns.back().Flow >= 10000;
  const std::string_view mask = wide ? "########.##" : "#######.##";
  // Pads each cell to the width of the mask and adds a blank, so an empty cell still takes its
  // place and later columns stay in line.
  const auto row = [&](std::string line, auto cell) {
    for (const FlowColumn& column : columns) line += PadLeft(cell(column), Count(mask)) + " ";
    return line;
  };
  const auto wet_cells = [&](const FlowColumn& column) {
    // The comparison is strict: a point exactly at the water level counts as dry.
    return IntToText(std::ranges::count_if(
        points, [&](const PointRecord& point) { return point.Elevation < column.Level; }));
  };
  // The row labels are 21 characters long, to match the start of the rows below: 8 for the
  // station, a blank, 9 for the elevation and 3 for the divider.
  Lines lines = {row("               FLOW: ",
                     [&](const auto& column) { return FormatField(column.Flow, mask); }),
                 row("                WSL: ",
                     [&](const auto& column) { return FormatField(column.Level, mask); }),
                 row("          Wet Cells: ", wet_cells), "  STATION    ELEV"};
  for (int i = 0; i < Count(points); ++i) {
    const std::string place = FormatField(points[i].Station, kStationMask) + " " +
                              FormatField(points[i].Elevation, "######.##") + kDivider;
    lines.push_back(row(place, [&](const FlowColumn& column) {
      // Velocities are found by the index of the point, so `points` must be those of the model
      // that gave the columns.
      const float velocity = column.Cells.Velocities[i];
      // A velocity of 0 is left blank, which sets dry verticals apart at a glance.
      return velocity != 0 ? FormatField(velocity, mask) : "";
    }));
  }
  return lines;
}

Lines CoefficientTable(const VelocityModel& model) {
  const bool regression = model.Section.VelocityMethod == VelocityMethod::kRegression;
  const bool manning = model.Algorithm == VelocityAlgorithm::kRoughness;
  Lines lines = {"", manning ? "  STATION      MAN-N" : "  STATION        VDF"};
  if (regression) lines.back() += "     A-COEF      B-CONST";
  const auto figure = [](float value) { return FormatField(value, "#####.####") + " "; };
  for (int i = 0; i < Count(model.Cells); ++i) {
    const CellCalibration& cell = model.Cells[i];
    std::string line = FormatField(model.Section.Points[i].Station, kStationMask) + kDivider +
                       figure(cell.CellRoughness);
    if (regression) line += figure(cell.CellCoefA) + figure(cell.CellExpB);
    // A B of 3.2 gets the note, one of exactly 3 does not.
    if (regression && cell.CellExpB > kSteepExponent) line += " BETA exceeds 3.0";
    lines.push_back(line);
  }
  return lines;
}

}  // namespace

Lines VelocityTableHead(const Study& study, std::span<const int> section_numbers) {
  const HeaderRecord& header = study.Header;
  Lines lines = {"Velocity ALGORITHM: " + VelocityAlgorithmName(header.VelocityAlgorithm)};
  if (header.VRC != 0) {
    lines.push_back("Variable Roughness Coefficient: " + FormatField(header.VRC, "##.####"));
  }
  // The lines about regression and given n are left out for other algorithms.
  if (header.VelocityAlgorithm != VelocityAlgorithm::kRoughness) return lines;

  // One section under regression is enough to show the beta settings, as this head serves all the
  // listed sections together. The method is the one stored in the study, for no model is at hand
  // here.
  const bool any_regression = std::ranges::any_of(section_numbers, [&](int number) {
    return study.Section(number).VelocityMethod == VelocityMethod::kRegression;
  });
  if (any_regression) {
    if (header.BMAX != 0)
      lines.push_back("Regression BETA-MAX: " + FormatField(header.BMAX, "##.####"));
    lines.push_back("BETA Control: " + BetaControlText(header.BetaControl, BetaWording::kTable));
  }
  // The blank after "No" makes both lines equally long.
  lines.push_back(header.UseGivenN ? "Use Given N's? Yes" : "Use Given N's? No ");
  return lines;
}

Lines VelocityTable(const Study& study, int section_number, const VelocityModel& model,
                    VelocityTableOptions options) {
  const CrossSectionRecord& section = model.Section;
  Lines lines = SectionTitle("VELOCITY", section_number, model);
  AppendLines(lines, {"", LevelBasis(model)});
  AppendLines(lines, VelocityBasis(model));
  if (section.UseNLimits) {
    lines.push_back(FormatPicture("Nmin: ##.####  Nmax: ##.####", {section.Nmin, section.Nmax}));
  }
  lines.push_back(options.OffsetCells ? "VEL Method: Offset (vels averaged to right)"
                                      : "VEL Method: Centered over vertical");
  lines.emplace_back();

  std::vector<FlowColumn> columns = FlowColumns(study, section_number, model);
  if (options.OffsetCells) {
    // Changes just the velocities of the columns; flow, level and the count of wet cells in the
    // grid stay the same.
    for (FlowColumn& column : columns) AverageToRight(column.Cells.Velocities);
  }
  AppendLines(lines, VelocityGrid(section.Points, columns));
  if (options.WithCoefficients) AppendLines(lines, CoefficientTable(model));
  lines.emplace_back();
  return lines;
}

Lines VafTable(const Study& study, int section_number, const VelocityModel& model) {
  // Unlike the model's UsesDualRating, this does not depend on the velocity algorithm, so the
  // extra column can also appear with distribution factors.
  const bool dual = model.Section.WslMethod == WslMethod::kLogLog && study.Header.DualSdrMethod;
  Lines lines = SectionTitle("Velocity Adjustment Factor", section_number, model);
  lines.push_back(LevelBasis(model));
  if (dual) lines.push_back("*Dual-Rating Method*");
  AppendLines(lines, VelocityBasis(model));
  AppendLines(lines, {"", "     WSL      Calib. Flow     Calc Flow         VAF "});
  if (dual) lines.back() += " \xB3  Dual CalFlow";
  // The rule is as long as the rows: four fields of 11 and gaps of 3, 3 and 2 make 52, and the
  // divider, another 11 and 4 blanks bring it to 70.
  lines.push_back(Repeat(kRuleCharacter, dual ? 70 : 52));

  constexpr std::string_view kMask = "########.##";
  for (const auto& [flow, level, cells] : FlowColumns(study, section_number, model)) {
    // The second field is the calibration flow itself and the third the flow that the velocity
    // calculation arrived at.
    lines.push_back(FormatField(level, kMask) + "   " + FormatField(flow, kMask) + "   " +
                    FormatField(cells.CalculatedFlow, kMask) + "  " +
                    FormatField(cells.Vaf, "######.####"));
    if (dual)
      lines.back() += kDivider + FormatField(DualRatingFlow(model.Section, level), kMask) + "    ";
  }
  lines.emplace_back();
  return lines;
}

}  // namespace vardune::hydraulics
