// The state of the cross-section plot, and its picture.
#pragma once

#include <optional>
#include <vector>

#include "graphs/vdkplt/wsl_sets.h"
#include "hydraulics/lib/velocity_calibration.h"
#include "toolkit/graph/plot.h"

namespace vardune::graphs::vdkplt {

struct SectionView {
  const vardune::Study& Study;
  const hydraulics::WslTable& Table;
  int SectionNumber = 1;
  hydraulics::VelocityModel Model;  // Of that section.
  SetFlags Shown = {false, true, true, true, true, true, true};
  bool Chosen = true;  // Only the section's own method.
  bool WslsShown = true;
  bool VelocitiesShown = true;
  bool OffsetCells = false;
  bool CommonScale = false;
  std::optional<Extent> Zoom;

  const CrossSectionRecord& Section() const { return Study.Section(SectionNumber); }
  bool LacksChosenMethod() const { return Chosen && Section().WslMethod == WslMethod::kNone; }
};

// The water at one calibration flow by one method.
struct WaterSurface {
  const WslSet* Set = nullptr;
  float Flow = 0;
  float Level = 0;                // 0 or below: the method has none at this flow.
  std::vector<float> Velocities;  // As drawn, one for each point.
};

// Flow by flow: of the chosen method at every flow, or else of the shown sets where they have a
// level.
std::vector<WaterSurface> WaterSurfaces(const SectionView& view);

bool IsPresent(const SectionView& view, const WslSet& set);

// Where the section was drawn, on the scales of its elevations and of its velocities.
struct SectionPlots {
  Plot Elevations;
  Plot Velocities;
};

// Nothing, after a message, for a section without width or height.
std::optional<SectionPlots> DrawSection(const GraphPage& page, const SectionView& view);

// Its water line and its velocities, as far as each is switched on.
void DrawWaterSurface(const SectionPlots& plots, const SectionView& view,
                      const WaterSurface& surface, Pen pen);

}  // namespace vardune::graphs::vdkplt
