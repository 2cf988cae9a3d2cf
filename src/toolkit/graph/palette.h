// The colours of graphs. Series use the palette's numbers 1 to 15; these have a fixed job.
#pragma once

#include "platform/drawing.h"
#include "toolkit/ui/ui.h"

namespace vardune {

namespace ink {

constexpr int kBlack = 0;
constexpr int kGray = 7;   // Frames, axes and titles.
constexpr int kDark = 8;   // The page around the plot, grids, and what is switched off.
constexpr int kKeys = 12;  // Key letters.
constexpr int kWhite = 15;

}  // namespace ink

// Loads the palette of the scheme for the graphics mode on display.
void SetGraphPalette(const Ui& ui);

// A graph's own change to the palette. Only the colour VGA mode has such colours.
void SetPaletteRgb(int color, Rgb value);

// `color`, or white where the palette makes it black (the plain scheme does so to some) or nearly
// so. All that toolkit/graph draws goes through this; use it when drawing with platform/drawing.h
// directly.
int VisibleColor(int color);
Pen VisiblePen(Pen pen);

// For any number of curves, from index 0: colours 1 to 15 without kDark, solid, then the same
// colours with another pattern each round.
Pen CyclePen(int index);

}  // namespace vardune
