// A graphics page: entering graphics, the usual plot areas, the key lines and the legend.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/speaker.h"
#include "toolkit/graph/graph_text.h"
#include "toolkit/graph/plot.h"

namespace vardune {

// Clears the text screen and writes a graph's name over a rule; the console goes on under it.
void ShowGraphHeading(const Ui& ui, std::string_view name);

constexpr std::string_view kNoGraphicsText =
    " You must have a color EGA or VGA graphics card/monitor to view graphs.";

// True when the display has graphics. Else it sounds, writes kNoGraphicsText and `prompt` on the
// console, and waits for a key.
bool RequireGraphics(const Ui& ui, std::string_view prompt = "", Tone tone = {500, 1});

struct GraphPage {
  int Bottom = 479;  // The last pixel row: 479 or 349.
  int Background = ink::kBlack;
  bool Printing = false;

  // All colours look alike (plain scheme, monochrome mode, solid print): tell series apart by
  // patterns or labels, and outline or hatch what would be filled.
  bool OneInk = false;

  bool Tall() const { return Bottom > 349; }
  int Rows(int on_480, int on_350) const { return Tall() ? on_480 : on_350; }
};

// Switches to the graphics mode (colour EGA for a display without one), loads the palette and
// fills the screen: dark grey, but black in one ink and for the printer.
GraphPage BeginGraphPage(const Ui& ui, bool printing = false);

// The last pixel row of the mode on display.
int BottomRow();

// The usual plot areas. Three title lines fit above them; the axis, a legend row and three key
// lines below.
PixelBox CurveArea(const GraphPage& page);    // (62, 60) to (597, 394 or 264)
PixelBox ProfileArea(const GraphPage& page);  // (52, 60) to (587, 394 or 264)
PixelBox SectionArea(const GraphPage& page);  // (52, 102 or 72) to (587, 377 or 261)

// Written twice at one place: {"< >cale  < >uit", " S        Q"}.
struct KeyLine {
  std::string Text;
  std::string Keys;
};

// Side by side.
KeyLine operator+(const KeyLine& first, const KeyLine& second);

struct KeyColors {
  int Text = ink::kGray;
  int Keys = ink::kKeys;
  int OneInkBand = ink::kWhite;  // Some graphs fill it with another colour that is white there.
};

// On a band at the foot of the screen, ten pixel rows a line; black on white in one ink.
void DrawKeyLines(const GraphPage& page, std::span<const KeyLine> lines, KeyColors colors = {});

// Two lines of instructions on a light band, in place of the last two key lines.
void DrawInstructions(std::string_view first, std::string_view second);

enum class Sample { kLine, kSwatch, kNone };

struct LegendEntry {
  std::string Label;
  vardune::Pen Pen;
  bool Shown = true;  // An entry that is switched off is dark and has no sample.
  vardune::Sample Sample = Sample::kLine;
  vardune::Fill Fill = Fill::kSolid;  // Of a swatch.
};

// On a black strip from row `y`, each label followed by its sample: centred, or with the first
// label at `left`. A row is 12 pixels high, its labels 2 pixels lower; what does not fit goes on
// in the next.
void DrawLegend(std::span<const LegendEntry> entries, int y, std::optional<int> left = {});

}  // namespace vardune
