/*
 * Sets up a graphics page and draws what surrounds the plot: the key lines at the foot and the
 * legend. BeginGraphPage comes first, because it sets the mode from which BottomRow, and with it
 * the foot band, is worked out. The GraphPage it returns carries the height and the one-ink
 * decision to the plot areas and the key lines. The legend measures each entry before drawing it,
 * so the widths in EntryWidth and the steps in DrawLegendEntry have to agree.
 */
#include "toolkit/graph/page.h"

#include <algorithm>

#include "toolkit/lowlevel/console.h"
#include "toolkit/lowlevel/input.h"
#include "toolkit/lowlevel/text_screen.h"
#include "toolkit/text/texts.h"

namespace vardune {
namespace {

constexpr int kGraphBorderColor = 56;
constexpr int kKeyLineHeight = 10;
constexpr int kKeyLineLeft = 2;
constexpr int kLegendPitch = 7;
constexpr int kLegendRowHeight = 12;
constexpr int kLegendGap = 10;
constexpr int kSampleLength = 32;  // Two rounds of a line pattern.
constexpr int kSwatchSize = 9;

// Three lines on a bottom row of 479 take rows 450 to 479.
PixelBox FootBand(int lines) {
  return {0, BottomRow() + 1 - lines * kKeyLineHeight, kPictureWidth - 1, BottomRow()};
}

// A label of four letters takes 4 * 7 + 10 = 38 pixels, 73 with a line sample and 50 with a
// swatch. Shown is not considered, so switching an entry off leaves the others where they are.
int EntryWidth(const LegendEntry& entry) {
  const int label = Count(entry.Label) * kLegendPitch + kLegendGap;
  if (entry.Sample == Sample::kNone) return label;
  return label + 3 + (entry.Sample == Sample::kLine ? kSampleLength : kSwatchSize);
}

void DrawLegendEntry(const LegendEntry& entry, Pixel at) {
  // A swatch may be too dim to write in.
  const int shown_color = entry.Sample == Sample::kSwatch ? ink::kGray : entry.Pen.Color;
  const TextStyle style{font::kSmall, entry.Shown ? shown_color : ink::kDark, kLegendPitch};
  const int x = DrawText(entry.Label, at, style) + 3;
  if (!entry.Shown) return;
  if (entry.Sample == Sample::kLine) {
    DrawLine({x, at.Y + 3}, {x + kSampleLength - 1, at.Y + 3}, VisiblePen(entry.Pen));
  } else if (entry.Sample == Sample::kSwatch) {
    FillPixels({x, at.Y - 1, x + kSwatchSize - 1, at.Y + 7}, entry.Pen.Color, entry.Fill);
  }
}

}  // namespace

void ShowGraphHeading(const Ui& ui, std::string_view name) {
  ClearScreen();
  FastPrint(name, 1, 1, kWhite);
  FastPrint(Repeat(kRuleCharacter, kScreenColumns), 2, 1, ui.Colors.ShadowColor);
  MoveCursor(3, 1);
}

bool RequireGraphics(const Ui& ui, std::string_view prompt, Tone tone) {
  if (ui.HasGraphics()) return true;
  SpeakerTone(tone);
  ConsoleLine(kNoGraphicsText, kWhite);
  ConsoleLine(prompt, kWhite);
  ReadKeyCode();
  return false;
}

GraphPage BeginGraphPage(const Ui& ui, bool printing) {
  const ScreenMode mode = ui.HasGraphics() ? ui.GraphicsScreenMode : ScreenMode::kEgaColor;
  // The mode goes first: the palette and BottomRow both depend on the mode on display.
  SetScreenMode(mode);
  SetGraphPalette(ui);
  SetBorderColour(kGraphBorderColor);
  // One of the three reasons is enough. Background and OneInk come from the same test, so they
  // cannot disagree.
  const bool one_ink = printing || IsMonochrome(mode) || ui.Scheme == ColorScheme::kPlain;
  const GraphPage page{BottomRow(), one_ink ? ink::kBlack : ink::kDark, printing, one_ink};
  FillBox(kWholePicture, page.Background);
  return page;
}

int BottomRow() { return PictureHeight(TheDisplay().Mode) - 1; }

PixelBox CurveArea(const GraphPage& page) { return {62, 60, 597, page.Rows(394, 264)}; }
PixelBox ProfileArea(const GraphPage& page) { return {52, 60, 587, page.Rows(394, 264)}; }

PixelBox SectionArea(const GraphPage& page) {
  return {52, page.Rows(102, 72), 587, page.Rows(377, 261)};
}

KeyLine operator+(const KeyLine& first, const KeyLine& second) {
  // The first Keys are brought to the length of the first Text, so that the second Keys still fall
  // on the gaps in the second Text.
  return {first.Text + second.Text, FitText(first.Keys, Count(first.Text)) + second.Keys};
}

void DrawKeyLines(const GraphPage& page, std::span<const KeyLine> lines, KeyColors colors) {
  const PixelBox band = FootBand(Count(lines));
  FillBox(band, page.OneInk ? colors.OneInkBand : page.Background);
  if (page.OneInk) colors.Text = colors.Keys = ink::kBlack;
  int y = band.Top + 1;
  for (const KeyLine& line : lines) {
    // At pitch 8 a picture of 640 pixels holds 79 characters, as 2 + 632 fits and 2 + 640 does
    // not; a longer line is set at 7. Trailing blanks do not count. Text and Keys share the pitch,
    // or the key letters would miss their gaps.
    const int pitch = kKeyLineLeft + 8 * Count(TrimRight(line.Text)) <= kPictureWidth ? 8 : 7;
    DrawText(line.Text, {kKeyLineLeft, y}, {font::kSmall, colors.Text, pitch});
    DrawText(line.Keys, {kKeyLineLeft, y}, {font::kSmall, colors.Keys, pitch});
    y += kKeyLineHeight;
  }
}

void DrawInstructions(std::string_view first, std::string_view second) {
  const PixelBox band = FootBand(2);
  FillBox(band, ink::kGray);
  DrawText(first, {12, band.Top + 1}, {font::kSmall, ink::kBlack});
  DrawText(second, {12, band.Top + 1 + kKeyLineHeight}, {font::kSmall, ink::kBlack});
}

void DrawLegend(std::span<const LegendEntry> entries, int y, std::optional<int> left) {
  while (!entries.empty()) {
    // Starts at one, so that even an entry wider than the picture is used up and the outer loop
    // comes to an end.
    std::size_t count = 1;
    int width = EntryWidth(entries[0]);
    for (; count < entries.size() && width + EntryWidth(entries[count]) <= kPictureWidth; ++count) {
      width += EntryWidth(entries[count]);
    }
    // Each label is drawn half a gap inside its entry. For `left` 62 the strip starts at 57 and
    // the first label at 62.
    int x = left ? *left - kLegendGap / 2 : std::max(0, (kPictureWidth - width) / 2);
    FillBox({x, y, x + width - 1, y + kLegendRowHeight - 1}, ink::kBlack);
    for (const LegendEntry& entry : entries.first(count)) {
      DrawLegendEntry(entry, {x + kLegendGap / 2, y + 2});
      x += EntryWidth(entry);
    }
    entries = entries.subspan(count);
    y += kLegendRowHeight;
  }
}

}  // namespace vardune
