/*
 * Turns the active cross-sections into bands along the reach, measures the map that holds them,
 * and sorts suitability factors into colour classes. The plan view lays out the bands first and
 * derives the extent from them.
 */
#include "graphs/vdkhbg/plan_layout.h"

#include <algorithm>

namespace vardune::graphs::vdkhbg {

std::vector<Band> LayOutBands(const Project& project, GraphViewPosition position,
                              SuitabilityView view, int first, int last) {
  const int first_active = project.ActiveSections().front();
  std::vector<Band> bands;
  double station = 0;
  double end = 0;
  // Starts at the first active section even if `first` lies further on, so a window does not shift
  // the distances. Inactive sections add their distance but no length. With A active and 50 long,
  // B inactive at distance 30, and C active at distance 40 and 60 long, C has station 70 and
  // stretch 50 to 110.
  for (int index = first_active; index <= last; ++index) {
    const habitat::ReachRecord& reach = project.Job.Reaches[index];
    if (index > first_active) station += reach.ReachDistance;
    if (!reach.ReachActive) continue;
    const double start = end;
    end += std::max(reach.ReachLength, 0.0f);
    position.Section = index;
    if (index >= first)
      bands.push_back({station, {start, end}, RateCells(project, position, view)});
  }
  return bands;
}

Extent MapExtent(std::span<const Band> bands, bool wet_cells_only) {
  Extent extent;
  Range wet;
  for (const Band& band : bands) {
    extent.Y.Include(band.Stretch);
    // The station is a sum of distances and the stretch a sum of lengths, so a section can lie
    // outside its own stretch.
    extent.Y.Include(band.Station);
    for (const PointRecord& point : band.Rated.Section.Points) extent.X.Include(point.Station);
    for (const habitat::CellRecord& cell : band.Rated.State.Cells) {
      if (cell.IsWet()) wet.Include(Range{cell.LeftStation, cell.LeftStation + cell.Width});
    }
  }
  if (wet_cells_only && wet.HasValues()) extent.X = wet;
  return extent;
}

int SuitabilityClass(float factor) {
  // A factor must exceed a floor to pass it: 0.5 passes 0, 0.2 and 0.4 and gets class 3, while
  // exactly 0.2 stays in class 1.
  constexpr float kClassFloors[] = {0, 0.2f, 0.4f, 0.6f, 0.8f};
  if (factor >= 1) return kBestClass;
  return static_cast<int>(
      std::ranges::count_if(kClassFloors, [factor](float floor) { return factor > floor; }));
}

}  // namespace vardune::graphs::vdkhbg
