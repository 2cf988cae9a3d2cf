// A streamflow record: a table of flows whose rows and columns are units of time.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "toolkit/text/texts.h"

namespace vardune::flowseries {

// An empty cell is 0, so a river that was measured dry needs a mark of its own.
constexpr float kMissingFlow = 0;
constexpr float kMeasuredZero = -99;

constexpr int kMostColumns = 300;
constexpr int kColumnNameWidth = 8;
constexpr int kFlowTitleWidth = 80;
constexpr int kMonthsInYear = 12;

enum class Orientation {
  kDaysByMonths = 1,
  kMonthsByYears = 2,
  kWeeksByYears = 3,
  kHoursByDays = 4
};

struct MatrixShape {
  int RowCount;
  int MaxColumns;
  int DefaultColumns;
  std::string RowUnit;      // "DAY"
  std::string ColumnUnit;   // "MO"
  std::string RowUnits;     // "DAYS"
  std::string ColumnUnits;  // "MONTHS"
  std::string RowWord;      // "Day"
  std::string ColumnWord;   // "months"
};

const MatrixShape& ShapeOf(Orientation orientation);

struct FlowMatrix {
  std::string FlowDataTitle;
  flowseries::Orientation Orientation = Orientation::kDaysByMonths;
  std::vector<float> Cells;  // Column after column, which is the order of time.
  std::vector<std::string> ColumnNames = std::vector<std::string>(kMostColumns);

  const MatrixShape& Shape() const { return ShapeOf(Orientation); }
  int RowCount() const { return Shape().RowCount; }
  int ColumnCount() const { return Count(Cells) / RowCount(); }
  int CellIndex(int row, int column) const { return column * RowCount() + row; }
  float& At(int row, int column) { return Cells[CellIndex(row, column)]; }
  float At(int row, int column) const { return Cells[CellIndex(row, column)]; }
  bool operator==(const FlowMatrix&) const = default;
};

// Empties the cells; the title and the names stay.
void DimensionFlowMatrix(FlowMatrix& matrix, Orientation orientation, int column_count);

// The same, to days by 24 months.
void ResetFlowMatrix(FlowMatrix& matrix);

// The cells that hold data, measured zeros included.
int PointCount(const FlowMatrix& matrix);

constexpr float FlowOfCell(float cell) { return cell == kMeasuredZero ? 0 : cell; }

// A negative value other than the measured zero, such as -999, is a code for a gap in a record.
constexpr bool IsGapCode(float cell) { return cell < 0 && cell != kMeasuredZero; }

// A series has one value for every cell of the matrix, in the same order.
using Series = std::vector<float>;

Series NaturalFlows(const FlowMatrix& matrix);

// A series' values in the cells that hold data. That is judged on the matrix, so a day on which a
// diversion dries the river still counts.
std::vector<float> DataValues(const FlowMatrix& matrix, std::span<const float> series);
std::vector<float> ColumnValues(const FlowMatrix& matrix, std::span<const float> series,
                                int column);

// "Day by 24 months" and "31 Days by 24 months".
std::string OrientationText(const FlowMatrix& matrix);
std::string MatrixSizeText(const FlowMatrix& matrix);

// The column's name, or else its unit and number: "MO 3".
std::string ColumnLabel(const FlowMatrix& matrix, int column);

// Months count from 1 for January: "OCT1995".
std::string MonthColumnName(int month, int year);

// Names consecutive months, or consecutive years where columns are years.
void AutoFillColumnNames(FlowMatrix& matrix, int start_month, int start_year);

void InsertColumn(FlowMatrix& matrix, int column);
void DeleteColumn(FlowMatrix& matrix, int column);

// A field is inserted or deleted by shifting the later ones; inserting loses the last value.
enum class ShiftScope { kColumn, kMatrix };
void InsertField(FlowMatrix& matrix, int row, int column, ShiftScope scope);
void DeleteField(FlowMatrix& matrix, int row, int column, ShiftScope scope);

}  // namespace vardune::flowseries
