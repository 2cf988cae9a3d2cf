/*
 * Loads the colours for the mode and scheme, and picks pens that can be seen in them.
 * SetGraphPalette chooses the set of changes by the mode on display, so it has to run after the
 * mode is set, and a graph's own SetPaletteRgb after that, or the load may overwrite it.
 * VisibleColor reads the palette as it stands at the time of drawing, so it follows whatever was
 * loaded last.
 */
#include "toolkit/graph/palette.h"

#include <initializer_list>

namespace vardune {
namespace {

constexpr Rgb Gray(std::uint8_t level) { return {level, level, level}; }

// Several palette numbers that get the same shade.
struct PaletteChange {
  std::initializer_list<int> Colors;
  Rgb Value;
};

// Numbers that are not listed keep the shade they had. The at() call throws on a number outside
// the palette instead of writing past it.
void Load(std::initializer_list<PaletteChange> changes) {
  for (const PaletteChange& change : changes) {
    for (int color : change.Colors) TheDisplay().Palette.at(color) = change.Value;
  }
}

// The colour scheme lists neither 2 nor 10, so these two stay as they were before the call.
void LoadEgaColors(ColorScheme scheme) {
  const auto ega = EgaColor;
  switch (scheme) {
    case ColorScheme::kPlain:
      return Load({{{1, 2, 3, 4, 5, 6, 7, 9, 12, 13, 14, 15}, ega(63)}, {{8, 11}, ega(0)}});
    case ColorScheme::kColor:
      // Series 1 and 3 are drawn side by side, and need shades of their own.
      return Load({{{1}, ega(35)},
                   {{3}, ega(61)},
                   {{4}, ega(4)},
                   {{5}, ega(17)},
                   {{6}, ega(20)},
                   {{7}, ega(7)},
                   {{8}, ega(56)},
                   {{9}, ega(8)},
                   {{11}, ega(16)},
                   {{12}, ega(55)},
                   {{13}, ega(46)},
                   {{14}, ega(62)},
                   {{15}, ega(63)}});
    case ColorScheme::kGray:
      return Load(
          {{{1, 2, 3, 4, 5, 6, 7, 9}, ega(7)}, {{8, 11}, ega(56)}, {{12, 13, 14, 15}, ega(63)}});
  }
}

// Levels run from 0 to 63, the range of a VGA colour register. The plain scheme turns colour 4
// black, and VisibleColor then draws it in white.
void LoadVgaColors(ColorScheme scheme) {
  switch (scheme) {
    case ColorScheme::kPlain:
      return Load({{{1, 2, 3, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15}, Gray(63)}, {{4}, Gray(0)}});
    case ColorScheme::kColor:
      return Load({{{1}, {56, 40, 0}},
                   {{4}, {60, 6, 0}},
                   {{8}, Gray(20)},
                   {{9, 13}, {63, 0, 0}},
                   {{10}, {10, 30, 10}},
                   {{11}, {10, 10, 30}},
                   {{12}, {63, 40, 20}},
                   {{14}, {50, 40, 10}}});
    case ColorScheme::kGray:
      return Load({{{1}, Gray(25)},
                   {{2}, Gray(30)},
                   {{3}, Gray(35)},
                   {{4}, Gray(40)},
                   {{5, 6, 7, 9}, Gray(45)},
                   {{8}, Gray(20)},
                   {{11}, Gray(50)},
                   {{12, 13}, Gray(55)},
                   {{14}, {63, 60, 60}},
                   {{15}, Gray(63)}});
  }
}

// The time-series programs draw many curves at once and need more colours that differ.
void LoadTimeSeriesColors(const Ui& ui) {
  // In the plain scheme only colour 10 changes here, and in the grey scheme nothing does.
  if (ui.Scheme == ColorScheme::kPlain) Load({{{10}, Gray(63)}});
  if (ui.Scheme != ColorScheme::kColor) return;
  Load({{{10}, {20, 50, 10}}, {{11}, {60, 10, 60}}, {{14}, {50, 40, 0}}});
  if (ui.Owner == Program::kQuental) return Load({{{9}, {23, 20, 50}}});
  Load({{{1}, {63, 50, 10}},
        {{2}, {15, 63, 15}},
        {{3}, {63, 15, 15}},
        {{4}, {20, 20, 60}},
        {{5}, {45, 25, 45}},
        {{12}, {63, 44, 24}}});
}

}  // namespace

void SetGraphPalette(const Ui& ui) {
  // Indexed by the number of the ColorScheme, so the order here must follow that enum.
  constexpr Rgb kMonochromeInk[] = {Gray(63), {60, 50, 30}, Gray(50)};  // By scheme.
  switch (TheDisplay().Mode) {
    case ScreenMode::kEgaColor:
      return LoadEgaColors(ui.Scheme);
    case ScreenMode::kEgaMono:
      return Load({{{1, 2, 3}, Gray(63)}});
    case ScreenMode::kVgaMono:
      return Load({{{1}, kMonochromeInk[static_cast<int>(ui.Scheme)]}});
    case ScreenMode::kVgaColor:
      LoadVgaColors(ui.Scheme);
      // Comes after LoadVgaColors because it replaces some of those entries, such as 11 and 14.
      if (ui.Owner == Program::kQuental || ui.Owner == Program::kDrello) LoadTimeSeriesColors(ui);
      return;
    case ScreenMode::kText:
      return;
  }
}

void SetPaletteRgb(int color, Rgb value) {
  if (TheDisplay().Mode == ScreenMode::kVgaColor) TheDisplay().Palette.at(color) = value;
}

int VisibleColor(int color) {
  constexpr int kDimmestBlue = 21;  // Of the EGA, where a thin line of it cannot be made out.
  // The mask keeps the lookup within sixteen entries; a visible colour is still returned unmasked.
  const Rgb shade = TheDisplay().Palette[color & 15];
  // Black asked for by number stays black, as rims and backgrounds need it. Any other number with
  // no red or green and a blue of at most 21 counts as lost: a blue of 21 becomes white, one of 42
  // stays.
  const bool lost =
      color != ink::kBlack && shade.Red == 0 && shade.Green == 0 && shade.Blue <= kDimmestBlue;
  return lost ? ink::kWhite : color;
}

Pen VisiblePen(Pen pen) { return {VisibleColor(pen.Color), pen.Pattern}; }

// Indexes 0 to 6 give colours 1 to 7, and 7 to 13 give 9 to 15, stepping over kDark. Index 14
// starts again at colour 1, with the pattern number lowered by 15. The index must not be negative.
Pen CyclePen(int index) {
  constexpr int kColorCount = 14;
  const int color = index % kColorCount + 1;
  return {color < ink::kDark ? color : color + 1,
          static_cast<LinePattern>(kSolidLine - 15 * (index / kColorCount))};
}

}  // namespace vardune
