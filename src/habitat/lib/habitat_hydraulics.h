// The water level and the cells of a cross-section at one of a job's flows.
#pragma once

#include <vector>

#include "habitat/lib/cells.h"
#include "habitat/lib/job.h"
#include "hydraulics/lib/velocity_calibration.h"
#include "toolkit/data/study.h"

namespace vardune::habitat {

// Whether a method has levels at the calibration flows only, and so knows a flow by its number.
bool AnswersByFlowNumber(WslMethod method);

// The level that the section's method gives, whether or not it lies below the thalweg; 0 when the
// method has none (no calibration set at the flow, no rating, no level stored). The regression
// methods go by the value of the flow, all others by its index.
float MethodWsl(const HeaderRecord& header, const CrossSectionRecord& section, int flow_index,
                float flow);

// MethodWsl, but 0, which means no water, below the thalweg.
float WslAtFlow(const HeaderRecord& header, const CrossSectionRecord& section, int flow_index,
                float flow);

// Done once for a cross-section, whatever the number of flows. The study stays as it is.
hydraulics::VelocityModel CalibrateForHabitat(const Study& study, int section_index);

struct SectionAtFlow {
  float Wsl = 0;
  std::vector<float> Velocities;  // at the verticals
  std::vector<CellRecord> Cells;  // not rated yet; all dry without water

  bool HasWater() const { return Wsl > 0; }
};

SectionAtFlow SimulateFlow(const HeaderRecord& header, const hydraulics::VelocityModel& model,
                           const Job& job, int flow_index);

}  // namespace vardune::habitat
