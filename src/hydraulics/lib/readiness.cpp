/*
 * Checks a study before velocities or the Step-Backwater Model are calculated and words what it
 * finds for a message box. The level and overflow checks stop at the first fault among the
 * sections asked for, while BackwaterWarnings gathers up to three independent warnings over the
 * whole study. OverflowText calibrates a section and hands the model to SectionOverflowText, which
 * can also be called directly with another flow and level.
 */
#include "hydraulics/lib/readiness.h"

#include <algorithm>

#include "hydraulics/lib/cell_velocities.h"
#include "hydraulics/lib/levels.h"
#include "hydraulics/lib/velocity_calibration.h"
#include "toolkit/text/masks.h"
#include "toolkit/text/numbers.h"
#include "toolkit/text/texts.h"

namespace vardune::hydraulics {
namespace {

// The number of the first cross-section above the lowest one that is at fault; 0 when none is.
int FirstAtFault(const Study& study, auto at_fault) {
  // Starts at 2 because the SZF test reads the section below, at - 1; the first section is
  // therefore not tested for distance or slope either.
  for (int number = 2; number <= study.CrossSectionCount(); ++number) {
    if (at_fault(number)) return number;
  }
  return 0;
}

}  // namespace

std::string MissingLevelText(const Study& study, std::span<const int> section_numbers) {
  for (const int number : section_numbers) {
    const CrossSectionRecord& section = study.Section(number);
    if (section.WslMethod == WslMethod::kNone) {
      return "   You haven't chosen a WSL calculation method for XS #" + NumberText(number) +
             ". Run Choose WSL Method in WSL menu.";
    }
    for (int flow = 0; flow < study.Header.CalibrationFlowCount; ++flow) {
      // Section numbers count from 1, but the position given to SettledLevel counts from 0.
      const float level = SettledLevel(study, {number - 1, flow});
      // A level of 0 means that there is none; a level exactly at the thalweg passes.
      if (level == 0 || level < section.Thalweg) {
        return "   You don't have a WSL for XS #" + NumberText(number);
      }
    }
  }
  return "";
}

std::string SectionOverflowText(const VelocityModel& model, int number, float flow, float level,
                                std::string_view flow_kind) {
  // Without a level above 0 there is nothing to extrapolate to, so the velocities are not
  // computed.
  if (level <= 0 || !ComputeCellVelocities(model, flow, level).Overflowed) return "";
  // Cells with one velocity or none are passed over. If no other cell has an exponent above 0,
  // this stays 0 and the text leaves out the growth.
  float steepest = 0;
  for (const CellCalibration& cell : model.Cells) {
    if (cell.CellVelocityCount > 1) steepest = std::max(steepest, cell.CellExpB);
  }
  std::string cause = "the velocities extrapolated to it overflow";
  if (steepest > 0) cause += ", for they grow as flow ^ " + ShortNumber(steepest, "###.##");
  return "   XS #" + TrimText(NumberText(number)) + " " + TrimText(model.Section.SectionName) +
         " cannot be given velocities at the " + std::string(flow_kind) + " " +
         TrimText(NumberText(flow)) + ": " + cause +
         ".\xFE   Measure a wider range of flows, or choose another velocity method.";
}

std::string OverflowText(const Study& study, std::span<const int> section_numbers) {
  for (const int number : section_numbers) {
    // Calibrated once for each section, since the model does not depend on the calibration flow
    // being tested.
    const VelocityModel model = CalibrateCrossSection(study.Header, study.Section(number));
    for (int flow = 0; flow < study.Header.CalibrationFlowCount; ++flow) {
      std::string text =
          SectionOverflowText(model, number, study.Header.CalibrationFlows[flow],
                              SettledLevel(study, {number - 1, flow}), "calibration flow");
      if (!text.empty()) return text;
    }
  }
  return "";
}

std::string BackwaterWarnings(const Study& study) {
  // Equal SZFs pass; a drop from 10.2 to 10.1 counts.
  const int falling = FirstAtFault(
      study, [&](int at) { return study.Section(at).Szf < study.Section(at - 1).Szf; });
  const int no_distance =
      FirstAtFault(study, [&](int at) { return study.Section(at).UpstreamDistance == 0; });
  const int no_slope =
      FirstAtFault(study, [&](int at) { return study.Section(at).EnergySlope == 0; });

  std::string text;
  if (falling != 0) {
    text += "   WARNING: Your Stage-of-Zero Flow for cross-section #" + NumberText(falling) +
            " is LESS than cross-section #" + NumberText(falling - 1) +
            ".\xFE   SZF's must increase up the reach in the Step-Backwater Model.\xFE";
  }
  if (no_distance != 0) {
    text += "   WARNING: Your Distance for cross-section #" + NumberText(no_distance) +
            " is zero.\xFE   Weighting Factors and Upstream Distances must be set before "
            "calibrating the Step-Backwater Model. \xFE";
  }
  if (no_slope != 0) {
    text += "   WARNING: Your Slope for cross-section #" + NumberText(no_slope) +
            " is zero.\xFE   Slopes must be set before calibrating the Step-Backwater Model.";
  }
  return text;
}

}  // namespace vardune::hydraulics
