// The reach from above, as strips in which each cross-section's piece is a box and the
// cross-section itself a line. The caller resets the text screen afterwards.
#pragma once

#include <span>
#include <vector>

#include "hydraulics/lib/reach_lengths.h"
#include "toolkit/ui/ui.h"

namespace vardune::graphs {

// A piece begins where the one before it ends, the first at 0.
struct ReachPiece {
  int SectionNumber = 0;
  float Position = 0;  // Of the cross-section; the last one is drawn at its End.
  float End = 0;
};

// The reach worksheet's view of its rows, one for each cross-section. F1 is help topic 2929.
// Returns at once for fewer than two cross-sections.
void PlotReachPlanView(const Ui& ui, const Study& study,
                       std::span<const hydraulics::ReachRow> rows);

// The habitat job's view of its active cross-sections: one strip, and no help.
void PlotReachStrip(const Ui& ui, const Study& study, std::vector<ReachPiece> pieces);

}  // namespace vardune::graphs
