/*
 * Leads the user through building a new, empty flow matrix: orientation, number of columns,
 * optional column names and a last confirmation. SetupStreamflowData works on its own copy and
 * returns it only after a Yes, so `current` is untouched and the caller decides what to do with
 * the result. A No to the configuration starts the round again, while ESC at the orientation, the
 * column count or the confirmation gives up. OfferAutoFill works directly on the matrix it is
 * given.
 */
#include "flowseries/streamflow_setup.h"

#include "flowseries/dialog_parts.h"
#include "flowseries/field_help.h"
#include "toolkit/lowlevel/text_screen.h"
#include "toolkit/text/numbers.h"

namespace vardune::flowseries {
namespace {

constexpr int kFirstYear = 1900;
constexpr int kLastYear = 2100;

void ShowShape(const Ui& ui, const FlowMatrix& matrix) {
  const MatrixShape& shape = matrix.Shape();
  ShowIntroduction(
      ui, "Streamflow Data Setup:",
      {"Data Orientation: " + OrientationText(matrix), "",
       "Number of Rows " + shape.RowUnits + ":" + NumberText(shape.RowCount),
       "Number of Columns " + shape.ColumnUnits + ":" + NumberText(matrix.ColumnCount()),
       "Total number of available data points: " + NumberText(Count(matrix.Cells))});
}

std::optional<Orientation> AskOrientation(const Ui& ui) {
  // The ranges for choices 2 to 4 are typed into this text, while AskColumnCount tests against the
  // shape's MaxColumns, so the two must be kept in step.
  const Notice box{
      "You may choose one of the following orientations: \xFE \xFE"
      "  <1>  Days by Months (31 rows by up to" +
          NumberText(kMostColumns) +
          " cols matrix)\xFE"
          "  <2>  Months by 1 to 100 Years  (12 rows by  1 to 100 cols matrix)\xFE"
          "  <3>  Weeks by 1 to 50 Years   (52 rows by  1 to 50 cols matrix)\xFE"
          "  <4>  Hours by 1 to 90 Days    (24 rows by  1 to 90 cols matrix) \xFE \xFE"
          "Choose 1 to 4 or hit <ESC> to cancel... ",
      10,
      74,
      {},
      NoticeStyle::kInfo};
  while (true) {
    const KeyCode pressed = ShowNotice(ui, box);
    if (pressed == key::kEsc) return std::nullopt;
    // The cast relies on the orientations being numbered 1 to 4 in the order of the list above.
    // Any other key, F1 after its help included, brings the box back.
    if (pressed >= '1' && pressed <= '4') return static_cast<Orientation>(pressed - '0');
    if (pressed == key::kF1) ui.ShowFieldHelp(topic::kStreamflowSetup);
  }
}

std::optional<int> AskColumnCount(const Ui& ui, const MatrixShape& shape, int proposal) {
  FastPrint("Column Type: " + shape.ColumnUnits, 12, 1, ui.Colors.FieldColor);
  FastPrint("Allowable Range: 1 to" + NumberText(shape.MaxColumns), 13, 1, ui.Colors.FieldColor);
  while (true) {
    const std::optional<int> count =
        AskWholeNumber(ui, "Enter number of " + shape.ColumnUnits + " ", 14, 4, proposal);
    // ESC passes through as an empty result, and so does not count as out of range. A number
    // outside the range sounds a tone and is asked for again.
    if (!count || (*count >= 1 && *count <= shape.MaxColumns)) return count;
    SpeakerTone(100, 2);
  }
}

struct StartQuestion {
  std::string Prompt;
  std::string What;
  int Row;
  int Lowest;
  int Highest;
};

std::optional<int> AskStart(const Ui& ui, const StartQuestion& question, int proposal) {
  ClearRow(question.Row, ui.Colors.FieldColor);
  while (true) {
    // The highest number allowed also sets the width of the field: 2100 gives four places.
    const std::optional<int> number = AskWholeNumber(ui, question.Prompt, question.Row,
                                                     Count(IntToText(question.Highest)), proposal);
    if (!number || (*number >= question.Lowest && *number <= question.Highest)) return number;
    ShowNotice(ui, {" INVALID " + question.What + " number, enter" + NumberText(question.Lowest) +
                        " to" + NumberText(question.Highest) + " or hit <ESC> to cancel... ",
                    14});
  }
}

}  // namespace

std::optional<FlowMatrix> SetupStreamflowData(const Ui& ui, const FlowMatrix& current,
                                              Emptying emptying) {
  const int flows = PointCount(current);
  FlowMatrix matrix = current;
  while (true) {
    ShowShape(ui, matrix);
    const std::optional<Orientation> orientation = AskOrientation(ui);
    if (!orientation) return std::nullopt;
    // Each round starts afresh with just the title, so size and names from a rejected round do not
    // carry over.
    matrix = {.FlowDataTitle = current.FlowDataTitle};
    // A provisional size, so that the shape can be shown and its column limit is known before the
    // user is asked for a count.
    DimensionFlowMatrix(matrix, *orientation, ShapeOf(*orientation).DefaultColumns);
    ShowShape(ui, matrix);

    // A record of this orientation is offered its own size.
    const bool same = *orientation == current.Orientation && current.ColumnCount() > 0;
    const std::optional<int> column_count = AskColumnCount(
        ui, matrix.Shape(), same ? current.ColumnCount() : matrix.Shape().DefaultColumns);
    if (!column_count) return std::nullopt;
    DimensionFlowMatrix(matrix, *orientation, *column_count);
    ShowShape(ui, matrix);

    // Must follow the final dimensioning, as the names belong to columns that have to exist by
    // then.
    OfferAutoFill(ui, matrix);
    const Answer answer =
        AskNotice(ui, {"Accept Configuration? <Y>es or <N>o or <ESC> to cancel...", 14});
    if (answer == Answer::kCancel) return std::nullopt;
    if (answer != Answer::kYes) continue;
    // The second question is for flows that would be lost; with none, or with an import about to
    // replace them, the matrix goes back at once.
    if (flows == 0 || emptying == Emptying::kReplaced) return matrix;
    const Answer empties =
        AskNotice(ui, {"   The Streamflow Data hold" + NumberText(flows) +
                           " flows.\xFE   Empty them for this configuration, <Y>es or <N>o?",
                       14, 60});
    if (empties == Answer::kYes) return matrix;
    // A No here ends the dialogue with the same empty result as a cancel, so the caller keeps its
    // flows.
    return std::nullopt;
  }
}

void OfferAutoFill(const Ui& ui, FlowMatrix& matrix) {
  if (matrix.Orientation == Orientation::kHoursByDays) return;
  // Weeks by years and months by years both have years as columns, so they share the wording and
  // the year question.
  const bool by_month = matrix.Orientation == Orientation::kDaysByMonths;
  const std::string offer =
      std::string("   QUENTAL can automatically fill Column Names with ") +
      (by_month ? "MonthYear info (i.e., OCT1995, NOV1995, etc...) if you wish and provide a "
                  "starting month and year."
                : "Year (1994, 1995, 1996, etc...) if you wish and provide a starting year.") +
      "\xFE   Would you like to AutoFill Column Names? <Y>es or <N>o?";
  const StartQuestion month_question{"Enter starting month NUMBER: ", "month", 21, 1,
                                     kMonthsInYear};
  const StartQuestion year_question{" Enter starting year NUMBER: ", "year", 22, kFirstYear,
                                    kLastYear};

  const ScreenKeeper keeper;
  while (AskNotice(ui, {offer, 14, 68, {}, NoticeStyle::kInfo}) == Answer::kYes) {
    // Columns that stand for years need no month, so 1 is passed on without asking.
    const std::optional<int> month = by_month ? AskStart(ui, month_question, 1) : 1;
    // ESC at the month returns to the offer, where the user can still decline. ESC at the year
    // leaves the function with the column names as they were.
    if (!month) continue;
    const std::optional<int> year = AskStart(ui, year_question, CurrentDateTime().Year);
    if (year) AutoFillColumnNames(matrix, *month, *year);
    return;
  }
}

}  // namespace vardune::flowseries
