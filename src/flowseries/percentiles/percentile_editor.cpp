#include "flowseries/percentiles/percentile_editor.h"

#include <algorithm>

#include "flowseries/lib/setup.h"
#include "toolkit/lowlevel/text_screen.h"
#include "toolkit/text/numbers.h"
#include "toolkit/ui/notice.h"
#include "toolkit/ui/number_list.h"

namespace vardune::flowseries {
namespace {

void DrawExplanation(const Ui& ui) {
  constexpr int kColumn = 12;
  const Attribute heading = ui.Colors.AccentColor4;
  const Attribute text = ui.Colors.FieldColor;
  FastPrint("Percentiles to Report:", 1, 1, heading);
  FastPrint(Repeat(kRuleCharacter, kScreenColumns), 2, 1, ui.Colors.ShadowColor);
  FastPrint("Enter the Percentiles to report.", 4, kColumn, heading);
  FastPrint("You may enter up to 20 Percentiles.", 5, kColumn, heading);
  FastPrint("QUENTAL calculates Flow and Habitat Duration for Percentiles", 7, kColumn, text);
  FastPrint("1 to 99. The Percentiles you enter will be those included in", 8, kColumn, text);
  FastPrint("reports and graphs. ", 9, kColumn, text);
  FastPrint("In the graphs and histogram you will be able to toggle between all", 11, kColumn,
            text);
  FastPrint("Percentiles (1 to 99) or the range of min to max Percentiles to", 12, kColumn, text);
  FastPrint("report.", 13, kColumn, text);
  FastPrint(PadRight(" <F1> Help   <ESC> when done ", kScreenColumns), 25, 1,
            ui.Colors.StatusLineColor);
}

bool CheckPercentile(const Ui& ui, bool in_blank_place, float& value) {
  const int percentile = NearestInt(value);
  if (percentile > kLastPercentile || (percentile < kFirstPercentile && !in_blank_place)) {
    ShowNotice(ui, {" Out of Range. Range is 1 to 99 ", 8, 0, {200, 2}});
    return false;
  }
  value = static_cast<float>(std::max(percentile, 0));
  return true;
}

}  // namespace

bool EditPercentiles(Ui& ui, std::vector<int>& percentiles) {
  NumberList list{.Limit = kMaxPercentiles,
                  .Mask = "#####",
                  .Row = 4,
                  .Column = 4,
                  .OnlyEntry = OnlyEntry::kDeleted,
                  .Changed = percentiles.empty()};
  if (percentiles.empty()) percentiles = DefaultPercentiles();
  list.Values.assign(percentiles.begin(), percentiles.end());
  list.Draw = [&] { DrawExplanation(ui); };
  list.Check = [&](int index, float& value) {
    return CheckPercentile(ui, index == Count(list.Values), value);
  };
  list.Commands[key::kF1] = [&] {
    ShowNotice(ui, {" Enter Percentiles to test and report. ", 8, 0, {}, NoticeStyle::kInfo});
  };
  EditNumberList(ui, list);

  percentiles.clear();
  for (const float value : PositiveAscending(list.Values)) percentiles.push_back(NearestInt(value));
  return list.Changed;
}

}  // namespace vardune::flowseries
