/*
 * Shows lists and turns the user's answers into zero-based indices. The tick lists fill a MarkList
 * and hand it to CheckMarkList, where no ticks come back as every index. The pick lists loop over
 * the keys themselves and give nullopt after Esc. The column lists share their item text and row
 * count through ColumnItems and NameRows. ScreenKeeper is made before the screen is cleared, as it
 * can only keep what is still there.
 */
#include "flowseries/choice_lists.h"

#include <algorithm>
#include <numeric>

#include "flowseries/dialog_parts.h"
#include "flowseries/field_help.h"
#include "toolkit/lowlevel/console.h"
#include "toolkit/lowlevel/text_screen.h"
#include "toolkit/text/masks.h"
#include "toolkit/text/numbers.h"
#include "toolkit/ui/choosers.h"

namespace vardune::flowseries {
namespace {

constexpr int kListLeft = 2;
constexpr int kNamesInRow = 7;
constexpr int kMostNameRows = 20;
constexpr const char* kColumnsHeading =
    "                    ---- STREAMFLOW DATA COLUMNS ----                       ";

// The leading blank is the check column that a MarkList item needs. Columns without a name are
// numbered from 1, so index 0 becomes COL1, and fitting to 10 characters keeps the items equally
// long.
Lines ColumnItems(const FlowMatrix& matrix) {
  Lines items;
  for (int column = 0; column < matrix.ColumnCount(); ++column) {
    const std::string& name = matrix.ColumnNames[column];
    items.push_back(FitText(" " + (name.empty() ? "COL" + NumberText(column + 1) : name), 10));
  }
  return items;
}

// Rounds up, so that a partly filled last row counts: 15 columns give (15 + 6) / 7 = 3 rows. Above
// 140 columns the cap of 20 rows takes over.
int NameRows(const FlowMatrix& matrix) {
  return std::min((matrix.ColumnCount() + kNamesInRow - 1) / kNamesInRow, kMostNameRows);
}

}  // namespace

std::vector<int> CheckMarkList(const Ui& ui, const MarkList& list) {
  const ScreenKeeper keeper;
  ClearScreen();
  for (const std::string& line : list.Instructions) ConsoleLine(line, ui.Colors.FieldColor);
  // Instructions start at row 1, so two of them put the heading on row 3 and the list on row 4.
  const int heading_row = Count(list.Instructions) + 1;
  FastPrint(list.Heading, heading_row, kListLeft, ui.Colors.PickerTitleColor);
  const std::vector<int> ticked =
      MultiSelectList(ui, list.Items, heading_row + 1, std::min(list.Rows, Count(list.Items)),
                      kListLeft, list.Columns);
  // Esc finishes the list and does not cancel it, so an empty result has to mean everything.
  return ticked.empty() ? AllIndices(Count(list.Items)) : ticked;
}

std::vector<int> MarkColumns(const Ui& ui, const FlowMatrix& matrix) {
  // Twelve rows put each year of months into a column of the list.
  const bool months = matrix.Orientation == Orientation::kDaysByMonths;
  return CheckMarkList(ui, {{" Mark the Columns you wish to include in the graph.",
                             std::string(kNoMarksMeansAll) + "        Hit <ESC> when done."},
                            kColumnsHeading,
                            ColumnItems(matrix),
                            months ? kMonthsInYear : NameRows(matrix),
                            kNamesInRow});
}

std::vector<int> MarkReleaseFlows(const Ui& ui, const std::vector<float>& release_flows,
                                  int series_count) {
  // Natural flow goes first, so index 0 is natural and index 1 the first release. Both kinds of
  // item are 13 characters long, as the list needs them.
  Lines items = {"     NATURAL "};
  for (const float release : release_flows)
    items.push_back("  " + FormatField(release, "########.##"));
  // With three releases and a series_count of 3, natural and the first two releases stay in the
  // list.
  items.resize(series_count);
  return CheckMarkList(ui, {{" Mark the Release Flows you wish to include in the graph.",
                             kNoMarksMeansAll, " Hit <ESC> when done."},
                            " --- RELEASE FLOWS --- ",
                            items,
                            series_count});
}

std::optional<int> PickStreamflowColumn(const Ui& ui, const FlowMatrix& matrix, int column) {
  const ScreenKeeper keeper;
  ClearScreen();
  FastPrint(kColumnsHeading, 3, kListLeft, ui.Colors.PickerTitleColor);
  const Lines items = ColumnItems(matrix);
  const PickListLayout layout = ListAt(ui, 4, kListLeft, NameRows(matrix), kNamesInRow, 1);
  PickListPosition position{column};
  while (true) {
    // Keys other than Enter and Esc go round again with the same position, so the user's place in
    // the list is kept.
    const KeyCode pressed = PagedPickList(items, layout, position, layout.Rows * layout.Columns);
    if (pressed == key::kEnter) return position.Current;
    if (pressed == key::kEsc) return std::nullopt;
  }
}

std::optional<int> ChooseCurveSet(const Ui& ui, const SeriesSetup& setup, int current) {
  if (!setup.WuaReadyFlag) {
    ShowNotice(ui, {kNoWuas + "   You must load a PELDOR .ZEP file or enter the data yourself. Use "
                              "the WUA Menu.",
                    8, 60});
    return std::nullopt;
  }
  constexpr int kWidth = kScreenColumns - 2;
  Lines items;
  for (const habitat::CurveSetResult& set : setup.Wua.CurveSets) {
    items.push_back(PadRight(CurveSetDescription(set.Label, kWidth), kWidth));
  }
  const ScreenKeeper keeper;
  ClearScreen();
  DrawBox({4, 1, 15, kScreenColumns}, BoxStyle::kSingle, ui.Colors.ListFrameColor);
  PrintCentered("   Select Species/Criteria Curve Set to use  ", 4, ui.Colors.ListFrameColor);
  const PickListLayout layout = ListAt(ui, 5, kListLeft, kMaxCurveSets, 1, 0);
  while (true) {
    const KeyCode pressed = PickListColumn(items, layout, current);
    if (pressed == key::kEsc) return std::nullopt;
    // F1 shows its help and opens the list again; other keys that end PickListColumn accept the
    // current set.
    if (pressed != key::kF1) return current;
    ui.ShowFieldHelp(topic::kCurveSetChoice);
  }
}

std::vector<int> AllIndices(int count) {
  std::vector<int> indices(count);
  std::iota(indices.begin(), indices.end(), 0);
  return indices;
}

}  // namespace vardune::flowseries
