/*
 * Holds the scale, axis, colour and error handling that the flow and habitat graphs share. A value
 * range normally passes through ApplyScale, with the scale that NextScale picked, before ValueAxis
 * turns it into a window with ticks.
 */
#include "flowseries/graphs/graph_parts.h"

#include <stdexcept>

#include "toolkit/lowlevel/console.h"
#include "toolkit/lowlevel/input.h"
#include "toolkit/text/run_time_error.h"
#include "toolkit/text/texts.h"
#include "toolkit/ui/screen.h"

namespace vardune::flowseries {

std::vector<Scale> FourScales() {
  return {{}, {.FromZero = true}, {.FitsSingle = true}, {.FromZero = true, .FitsSingle = true}};
}

int NextScale(const std::vector<Scale>& scales, int current, bool single) {
  // Moves on at least once. The list must not be empty and needs a scale without OnlySingle, or
  // the loop would not end while all series are shown.
  do {
    current = (current + 1) % Count(scales);
  } while (scales[current].OnlySingle && !single);
  return current;
}

Range ApplyScale(const Scale& scale, Range values) {
  // A range of 200 to 900 becomes 0 to 900.
  if (scale.FromZero) values.Include(0);
  // Nothing but zeros is better shown at the foot of the plot than in its middle.
  if (values.Low == 0 && values.High == 0) values.High = 1;
  return Opened(values);
}

int PageStep(KeyCode code) { return code == key::kPgUp ? 1 : -1; }

Axis ValueAxis(std::string title, Range values) {
  values = Opened(values);
  const Range window = Padded(values, 20);
  // Values of 0 to 100 get a window of -5 to 105 and thus steps of 10; ticks start at the lowest
  // value, not in the margin below it.
  return {.Title = std::move(title),
          .Window = window,
          .Ticks = SteppedTicks({values.Low, window.High}, window.Span() / kValueSteps,
                                MaskForSize(values.High)),
          .Grid = kValueGrid};
}

LinePattern GradedPattern(int grade) { return static_cast<LinePattern>(0xFFFF - grade * 0x1111); }

int TextColour(const Ui& ui) { return ui.Scheme == ColorScheme::kColor ? ink::kGray : ink::kWhite; }

KeyColors KeyColorsOf(const Ui& ui) {
  return {.Keys = ui.Scheme == ColorScheme::kGray ? ink::kWhite : ink::kKeys, .OneInkBand = 1};
}

LegendEntry StudySwatch(const DurationData& data, int study, int color) {
  return {.Label = data.Studies[study].Name, .Pen = {color}, .Sample = Sample::kSwatch};
}

int LegendRow(const Plot& plot) { return plot.Area.Bottom + 36; }

void RunTrappedGraph(Ui& ui, const std::function<void()>& graph) {
  const auto tell = [&] {
    // The error may strike while graphics are up, so the text screen comes back before the
    // message. Exceptions of other types pass through.
    ResetTextScreen(ui);
    ConsoleLine("Error calculating graph. Hit key...", kWhite);
    ReadKeyCode();
  };
  try {
    graph();
  } catch (const RunTimeError&) {
    tell();
  } catch (const std::logic_error&) {
    tell();
  }
}

void ShowCalculating(const Ui& ui, std::string_view name, std::string_view note) {
  ClearScreen();
  ConsoleLine(name, kWhite);
  ConsoleLine(note, ui.Colors.FieldColor);
  ConsoleWrite(Repeat(kRuleCharacter, kScreenColumns), ui.Colors.ShadowColor);
}

}  // namespace vardune::flowseries
