/*
 * Asks for ranges of two-digit ID codes in a window, then adds the matching curve sets to the job
 * or makes them the only ones. EditRanges fills the ranges field by field, and OfferMatches counts
 * the matches and asks what to do with them. Esc in either leaves the job unchanged, but codes
 * already accepted stay in the caller's ranges.
 */
#include "habitat/id_selection.h"

#include <algorithm>
#include <utility>

#include "platform/keyboard.h"
#include "toolkit/lowlevel/text_screen.h"
#include "toolkit/text/masks.h"
#include "toolkit/text/numbers.h"
#include "toolkit/text/texts.h"
#include "toolkit/ui/field_editor.h"
#include "toolkit/ui/notice.h"

namespace vardune::habitat {
namespace {

// The border stands in columns 10 and 71, so a rule of 60 characters from column 11 to 70 just
// fills the inside.
constexpr Rect kWindow{4, 10, 24, 71};
constexpr int kTextColumn = 12;
constexpr int kFirstRangeRow = 20;
// These columns follow from the labels, which are all 27 characters long: 12 + 27 = 39 for the low
// code, then two digits and " to " lead to 45. A label of another length would put the fields
// beside their numbers.
constexpr int kLowColumn = 39;
constexpr int kHighColumn = 45;
constexpr std::array kRangeLabels = {"    Curve Set Family Code: ", "   Curve Set Species Code: ",
                                     " Curve Set LifeStage Code: ", "Curve Set Conditions Code: "};

void DrawWindow(const Ui& ui) {
  const Attribute color = ui.Colors.FieldColor;
  // Painted before the window, which then covers all of it but a strip on the right and the row
  // below.
  SetRectAttribute({4, 11, 25, 73}, ui.Colors.ShadowColor);
  ClearRect(kWindow, color);
  DrawBox(kWindow, BoxStyle::kSingle, ui.Colors.InfoTextColor);
  FastPrint("  Select Curve Sets based on Curve Set ID codes:", 5, kTextColumn, color);
  for (int row : {6, 12, 19}) FastPrint(Repeat(kRuleCharacter, 60), row, kTextColumn - 1, color);
  PrintRows({"   Please enter the range of values you wish to select.",
             "   Proceed through all fields with <ENTER> and matching",
             "Curve Sets will be identified. You may then add them to",
             "the current list or select only those from this selection.",
             "   Hit <ESC> at any time to cancel back to the worksheet."},
            7, kTextColumn, color);
  PrintRows({"CurveSetID ## ## ## ##", "           |  |  |  |", "           |  |  |  Conditions",
             "           |  |  LifeStage", "           |  Species", "           Family"},
            13, kTextColumn, color);
}

void DrawRanges(const Ui& ui, const IdRanges& ranges) {
  for (int place = 0; place < Count(ranges); ++place) {
    FastPrint(
        kRangeLabels[place] + TwoDigits(ranges[place].Low) + " to " + TwoDigits(ranges[place].High),
        kFirstRangeRow + place, kTextColumn, ui.Colors.FieldColor);
  }
}

// The low and the high code of each range in turn. False after Esc.
bool EditRanges(const Ui& ui, IdRanges& ranges) {
  // Even fields are low codes and odd ones high codes. Field 5, for instance, is the high code of
  // range 2 and stands on row 22.
  for (int field = 0; field < 2 * Count(ranges);) {
    CodeRange& range = ranges[field / 2];
    const bool high = field % 2 == 1;
    // Raises the high code before its field opens: after a low code of 30, an old high code of 20
    // is offered as 30.
    if (high) range.High = std::max(range.High, range.Low);
    int& code = high ? range.High : range.Low;
    DrawRanges(ui, ranges);

    const auto entry = EditField({kFirstRangeRow + field / 2, high ? kHighColumn : kLowColumn,
                                  TextPicture(2), ui.Colors.FieldColor, false, true},
                                 TwoDigits(code));
    if (entry.Key == key::kEsc) return false;
    const std::optional<double> number = ParseNumber(entry.Value);
    // Turns away text that is no number, negative values and fractions such as .5. The code is not
    // yet stored, so the same field opens again with its former value.
    if (!number || *number < 0 || *number != NearestInt(*number)) {
      ShowNotice(ui, {" Uh uh. Range is 0 to 99 ", 6});
      continue;
    }
    code = NearestInt(*number);
    // Enter or Down on the last field ends the loop, and Up stops at the first field. Any other
    // key that closes a field stores the code and stays there.
    if (entry.Key == key::kEnter || entry.Key == key::kDown) ++field;
    if (entry.Key == key::kUp) field = std::max(field - 1, 0);
  }
  return true;
}

void OfferMatches(const Ui& ui, const CurveLibrary& library, const IdRanges& ranges, Job& job) {
  const long count = std::ranges::count_if(library.CurveSets, [&](const CurveSetRecord& set) {
    return IsInRanges(set.Label.CurveSetId, ranges);
  });
  if (count == 0) {
    ShowNotice(ui,
               {"   NO Curve Sets match search ranges. No change will occur. Hit key...", 8, 60});
    return;
  }
  const Notice question{"  " + NumberText(count) +
                            " Curve Sets found matching search ranges. You may <A>dd them to "
                            "current active Curve Sets or use <O>nly those found. \xFE   Please "
                            "choose <A>dd, <O>nly or <ESC> to cancel...",
                        14,
                        62,
                        {},
                        NoticeStyle::kInfo};
  KeyCode choice = key::kNone;
  // Only A, O or Esc gets out of the question, in either case of letter. Nothing in the job has
  // changed up to this point.
  while (choice != 'A' && choice != 'O') {
    choice = key::Upper(ShowNotice(ui, question));
    if (choice == key::kEsc) return;
  }
  ChooseCurveSetsById(job, library, ranges, choice == 'A' ? IdChoice::kAdd : IdChoice::kOnly);
}

}  // namespace

void SelectCurveSetsById(const Ui& ui, const CurveLibrary& library, IdRanges& ranges, Job& job) {
  const ScreenKeeper keeper;
  LockKeys locks = GetLockKeys();
  // Turns Insert off in the copy and keeps its former state; the other locks are passed on as they
  // were read.
  const bool insert = std::exchange(locks.Insert, false);
  SetLockKeys(locks);
  DrawWindow(ui);
  if (EditRanges(ui, ranges)) OfferMatches(ui, library, ranges, job);
  SetLockKeys({.Insert = insert});
}

}  // namespace vardune::habitat
