/*
 * Gives the state of one cross-section at one flow of a job. A section is calibrated once, and the
 * resulting model is then used for each flow: first the water level, from it the velocities, and
 * from both the cells.
 */
#include "habitat/lib/habitat_hydraulics.h"

#include "hydraulics/lib/cell_velocities.h"
#include "hydraulics/lib/levels.h"
#include "toolkit/data/derived_values.h"

namespace vardune::habitat {

bool AnswersByFlowNumber(WslMethod method) {
  return method != WslMethod::kNone && !hydraulics::IsRegressionMethod(method);
}

float MethodWsl(const HeaderRecord& header, const CrossSectionRecord& section, int flow_index,
                float flow) {
  // Calibration stages and stored levels are looked up by index, so `flow_index` must be valid for
  // them; only a rating uses `flow`.
  if (section.WslMethod == WslMethod::kCalibrationStage) {
    return hydraulics::FindCalibrationStage(section, header.CalibrationFlows[flow_index]);
  }
  if (hydraulics::IsRegressionMethod(section.WslMethod)) {
    return hydraulics::RatingLevel(section, section.WslMethod, flow);
  }
  return section.DirectWsls[flow_index];
}

float WslAtFlow(const HeaderRecord& header, const CrossSectionRecord& section, int flow_index,
                float flow) {
  const float wsl = MethodWsl(header, section, flow_index, flow);
  // A level of 94.8 over a thalweg of 95.2 becomes 0, while a level equal to the thalweg is kept.
  return wsl < section.Thalweg ? 0 : wsl;
}

hydraulics::VelocityModel CalibrateForHabitat(const Study& study, int section_index) {
  // A copy, because the missing extremes are filled in before calibrating and the caller's study
  // is const.
  CrossSectionRecord section = study.Sections[section_index];
  FillMissingExtremes(section);
  return hydraulics::CalibrateCrossSection(study.Header, section, hydraulics::kHabitatRules);
}

SectionAtFlow SimulateFlow(const HeaderRecord& header, const hydraulics::VelocityModel& model,
                           const Job& job, int flow_index) {
  const std::vector<PointRecord>& points = model.Section.Points;
  const float flow = job.SimulationFlows[flow_index];
  SectionAtFlow state{.Wsl = WslAtFlow(header, model.Section, flow_index, flow)};
  if (state.HasWater()) {
    state.Velocities = hydraulics::ComputeCellVelocities(model, flow, state.Wsl).Velocities;
    state.Cells = BuildCells(points, state.Velocities, state.Wsl, job.Methods.CellPositionMethod);
  } else {
    // A dry section still has one zero velocity and one cell per vertical, so its vectors can be
    // indexed by point like the points themselves.
    state.Velocities.resize(points.size());
    for (const PointRecord& point : points) state.Cells.push_back({.LeftStation = point.Station});
  }
  return state;
}

}  // namespace vardune::habitat
