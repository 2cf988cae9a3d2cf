#include "flowseries/record_graph_parts.h"

#include <algorithm>
#include <cmath>

#include "flowseries/dialog_parts.h"
#include "toolkit/text/masks.h"
#include "toolkit/text/numbers.h"

namespace vardune::flowseries {

bool RequireGraphicsInBox(const Ui& ui) {
  if (!ui.HasGraphics()) ShowNotice(ui, {std::string(kNoGraphicsText), 8, 60});
  return ui.HasGraphics();
}

Curve Numbered(const std::vector<float>& values, int first) {
  Curve points;
  for (const float value : values) points.push_back({static_cast<double>(first++), value});
  return points;
}

Range RangeOf(const Statistics& statistics) {
  return statistics.Count == 0 ? Range{} : Range{statistics.Minimum, statistics.Maximum};
}

Axis IndexAxis(std::string title, Range indices) {
  indices = Opened(indices);
  const Range window = Padded(indices, 30);
  const double step = std::max(1.0, std::round(indices.Span() / kValueSteps));
  return {.Title = std::move(title),
          .Window = window,
          .Ticks = SteppedTicks({std::floor(indices.Low), window.High}, step, "#####"),
          .Grid = kMarkGrid};
}

void DrawRecordTitles(const Ui& ui, const std::string& name, const std::string& subject,
                      const std::string& figures) {
  const int color = TextColour(ui);
  DrawTitle(name, 0, {font::kTall, color});
  DrawTitle("SUMMARY for " + subject, 22, {font::kMedium, color});
  DrawTitle(figures, 42, {font::kMedium, color});
}

std::string FiguresText(const Statistics& statistics) {
  return "  CNT: " + IntToText(statistics.Count) +
         "  MIN: " + ShortNumber(statistics.Minimum, "########.##") +
         "  MAX: " + ShortNumber(statistics.Maximum, "########.##") +
         "  MEAN: " + ShortNumber(statistics.Mean, "#######.##");
}

KeyColors RecordKeyColors(const Ui& ui) {
  KeyColors colors = KeyColorsOf(ui);
  if (ui.Scheme == ColorScheme::kGray) colors.Text = 9;
  return colors;
}

}  // namespace vardune::flowseries
