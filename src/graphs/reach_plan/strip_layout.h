// How a long reach is cut into strips that fit on the page.
#pragma once

#include <span>
#include <vector>

#include "graphs/reach_plan/reach_plan.h"
#include "toolkit/graph/extent.h"
#include "toolkit/graph/page.h"

namespace vardune::graphs {

struct Strip {
  int FirstIndex = 0;  // Of its pieces.
  int LastIndex = 0;
  Range Stretch;  // All strips stand for the same length.
  int Top = 0;
  int Bottom = 0;
};

struct StripStyle {
  bool OneStrip = false;
  bool HalfHeight = false;
};

// No piece is split. None for a reach without length.
std::vector<Strip> LayOutStrips(const GraphPage& page, std::span<const ReachPiece> pieces,
                                StripStyle style = {});

}  // namespace vardune::graphs
