/*
 * Sets up the colours and the fixed rows of the text screens. SetColorScheme takes the scheme in
 * ui, fits it to the display and leaves the roles in ui.Colors, from which the row functions here
 * take their colours, so it has to run before them.
 */
#include "toolkit/ui/screen.h"

#include <algorithm>
#include <utility>

#include "toolkit/lowlevel/console.h"
#include "toolkit/lowlevel/text_screen.h"

namespace vardune {
namespace {

constexpr std::string_view kTitleLine =
    "VARDUNE - River Habitat Simulation, Version 1.0, December 2026";

// By scheme, in the order of the roles.
constexpr ColorRoles kSchemeRoles[] = {
    {112, 112, 15, 15, 7, 15, 15, 15, 15, 15, 15, 15, 15, 15, 112, 112, 112, 112, 7, 112},
    {78, 79, 45, 47, 112, 151, 157, 3, 4, 7, 8, 12, 13, 14, 135, 142, 143, 79, 112, 141},
    {112, 112, 7, 15, 143, 15, 7, 8, 8, 7, 8, 15, 15, 15, 135, 128, 143, 143, 7, 143},
};

// Palette index and EGA colour number; 0 and 10 keep their own colours.
constexpr std::pair<int, int> kTextPalette[] = {{1, 1},   {2, 16},  {3, 35},  {4, 4},  {5, 17},
                                                {6, 20},  {7, 7},   {8, 56},  {9, 8},  {11, 59},
                                                {12, 60}, {13, 46}, {14, 55}, {15, 63}};
constexpr int kEgaLightGray = 7;
constexpr int kEgaDarkGray = 56;

// The monochrome adapter, Hercules, and EGA and VGA in monochrome mode.
bool HasMonochromeController() {
  const int code = DetectDisplay();
  return code == 1 || code == 2 || code == 4 || code == 6;
}

}  // namespace

void SetColorScheme(Ui& ui) {
  // This changes the scheme in ui itself, whereas a display with graphics but no colour further
  // down gets the plain roles and keeps its scheme.
  if (HasMonochromeController() || !ui.HasGraphics()) ui.Scheme = ColorScheme::kPlain;
  // With blinking off, the top bit of a text attribute selects a bright background instead of a
  // blinking character.
  if (ui.HasGraphics()) BlinkOff();

  auto& palette = TheDisplay().Palette;
  const bool in_color = ui.HasColorGraphics();
  if (in_color) {
    for (const auto& [index, number] : kTextPalette) palette[index] = EgaColor(number);
  } else if (ui.Scheme != ColorScheme::kPlain) {
    // Entry 0 is left out and keeps its own colour; the others all become the same gray.
    std::fill(palette.begin() + 1, palette.end(), EgaColor(kEgaLightGray));
  }

  const ColorScheme in_effect = in_color ? ui.Scheme : ColorScheme::kPlain;
  // The scheme's value is the row number in the table, so both must keep the same order.
  ui.Colors = kSchemeRoles[static_cast<int>(in_effect)];
  if (in_effect == ColorScheme::kColor) SetBorderColour(kEgaDarkGray);
}

void ResetTextScreen(Ui& ui) {
  SetScreenMode(ScreenMode::kText);
  ClearScreen();
  HideCursor();
  SetColorScheme(ui);
}

void ShowTitleLine(const Ui& ui) {
  ClearRow(1, ui.Colors.TitleColor);
  PrintCentered(kTitleLine, 1, ui.Colors.TitleColor);
}

void ClearStatusLines(const Ui& ui) { ClearRect(FullRows(23, 25), ui.Colors.StatusLineColor); }

}  // namespace vardune
