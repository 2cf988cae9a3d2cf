/*
 * Keeps a flow record as one run of cells, column after column. The number of rows follows from
 * the orientation and the number of columns from the cell count, so whatever changes either one
 * reshapes the table. Column names live in a separate list of fixed length, which inserting and
 * deleting columns must shift along with the cells.
 */
#include "flowseries/lib/flow_matrix.h"

#include <algorithm>
#include <array>

#include "toolkit/text/numbers.h"

namespace vardune::flowseries {
namespace {

// Tests the matrix but takes the value from the series, so both must have the same length and
// order.
std::vector<float> ValuesBetween(const FlowMatrix& matrix, std::span<const float> series, int first,
                                 int end) {
  std::vector<float> values;
  values.reserve(end - first);
  for (int cell = first; cell < end; ++cell) {
    if (matrix.Cells[cell] != kMissingFlow) values.push_back(series[cell]);
  }
  return values;
}

// NumberText puts a blank before the number, so none is written after "by"; IntToText puts none.
std::string ColumnsText(const FlowMatrix& matrix) {
  return " by" + NumberText(matrix.ColumnCount()) + " " + matrix.Shape().ColumnWord;
}

// The cells from the given one to the end of its column or of the matrix. At row 28 of 31, the
// column scope gives 3 cells. The span is a view, valid until the cells are resized.
std::span<float> CellsFrom(FlowMatrix& matrix, int row, int column, ShiftScope scope) {
  const std::span<float> later = std::span(matrix.Cells).subspan(matrix.CellIndex(row, column));
  return scope == ShiftScope::kMatrix ? later : later.first(matrix.RowCount() - row);
}

}  // namespace

const MatrixShape& ShapeOf(Orientation orientation) {
  // The rows follow the values of Orientation, which start at 1; hence the subtraction below.
  static const std::array<MatrixShape, 4> kShapes = {{
      {31, kMostColumns, 24, "DAY", "MO", "DAYS", "MONTHS", "Day", "months"},
      {12, 100, 20, "MONTH", "YEAR", "MONTHS", "YEARS", "Month", "years"},
      {52, 50, 10, "WEEK", "YEAR", "WEEKS", "YEARS", "Week", "years"},
      {24, 90, 30, "HOUR", "DAY", "HOURS", "DAYS", "Hour", "days"},
  }};
  return kShapes[static_cast<int>(orientation) - 1];
}

void DimensionFlowMatrix(FlowMatrix& matrix, Orientation orientation, int column_count) {
  // Set first, because CellIndex on the next line takes the row count from it.
  matrix.Orientation = orientation;
  matrix.Cells.assign(matrix.CellIndex(0, column_count), kMissingFlow);
}

void ResetFlowMatrix(FlowMatrix& matrix) {
  const Orientation orientation = Orientation::kDaysByMonths;
  DimensionFlowMatrix(matrix, orientation, ShapeOf(orientation).DefaultColumns);
}

int PointCount(const FlowMatrix& matrix) {
  return Count(matrix.Cells) - static_cast<int>(std::ranges::count(matrix.Cells, kMissingFlow));
}

Series NaturalFlows(const FlowMatrix& matrix) {
  Series flows = matrix.Cells;
  // From here on a measured zero looks like a missing flow, which is why DataValues asks the
  // matrix and not the series.
  std::ranges::replace(flows, kMeasuredZero, 0.0F);
  return flows;
}

std::vector<float> DataValues(const FlowMatrix& matrix, std::span<const float> series) {
  return ValuesBetween(matrix, series, 0, Count(matrix.Cells));
}

std::vector<float> ColumnValues(const FlowMatrix& matrix, std::span<const float> series,
                                int column) {
  return ValuesBetween(matrix, series, matrix.CellIndex(0, column),
                       matrix.CellIndex(0, column + 1));
}

std::string OrientationText(const FlowMatrix& matrix) {
  return matrix.Shape().RowWord + ColumnsText(matrix);
}

std::string MatrixSizeText(const FlowMatrix& matrix) {
  return IntToText(matrix.RowCount()) + " " + matrix.Shape().RowWord + "s" + ColumnsText(matrix);
}

std::string ColumnLabel(const FlowMatrix& matrix, int column) {
  const std::string& name = matrix.ColumnNames[column];
  return name.empty() ? matrix.Shape().ColumnUnit + NumberText(column + 1) : name;
}

std::string MonthColumnName(int month, int year) {
  return MonthAbbreviation(month) + IntToText(year);
}

void AutoFillColumnNames(FlowMatrix& matrix, int start_month, int start_year) {
  for (int column = 0; column < matrix.ColumnCount(); ++column) {
    // Months since January of the start year: from October 1995, column 3 gives 12, so month 1 of
    // 1996.
    const int months = start_month - 1 + column;
    matrix.ColumnNames[column] =
        matrix.Orientation == Orientation::kDaysByMonths
            ? MonthColumnName(months % kMonthsInYear + 1, start_year + months / kMonthsInYear)
            : IntToText(start_year + column);
  }
}

void InsertColumn(FlowMatrix& matrix, int column) {
  matrix.Cells.insert(matrix.Cells.begin() + matrix.CellIndex(0, column), matrix.RowCount(),
                      kMissingFlow);
  matrix.ColumnNames.insert(matrix.ColumnNames.begin() + column, "");
  // Drops the last name, so that the list keeps its length.
  matrix.ColumnNames.pop_back();
}

void DeleteColumn(FlowMatrix& matrix, int column) {
  const auto first = matrix.Cells.begin() + matrix.CellIndex(0, column);
  matrix.Cells.erase(first, first + matrix.RowCount());
  matrix.ColumnNames.erase(matrix.ColumnNames.begin() + column);
  // An empty name at the end makes up for the one removed.
  matrix.ColumnNames.emplace_back();
}

void InsertField(FlowMatrix& matrix, int row, int column, ShiftScope scope) {
  const std::span<float> cells = CellsFrom(matrix, row, column, scope);
  // Shifting comes before the new cell is emptied, or its old value would be lost. Over the whole
  // matrix, the last value of a column moves to the top of the next.
  std::shift_right(cells.begin(), cells.end(), 1);
  cells.front() = kMissingFlow;
}

void DeleteField(FlowMatrix& matrix, int row, int column, ShiftScope scope) {
  const std::span<float> cells = CellsFrom(matrix, row, column, scope);
  std::shift_left(cells.begin(), cells.end(), 1);
  // The size stays the same; the place freed at the end of the scope becomes missing.
  cells.back() = kMissingFlow;
}

}  // namespace vardune::flowseries
