// The reports that show every cell of a series.
#include <algorithm>
#include <cmath>
#include <map>

#include "flowseries/lib/reports.h"
#include "toolkit/text/masks.h"
#include "toolkit/text/numbers.h"

namespace vardune::flowseries {
namespace {

constexpr int kRowLabelWidth = 3;

struct BlockTitles {
  Lines Table;
  std::string Summary;
  std::string Columns;
};

// With two decimals unless every value is whole.
std::string CellMask(const Series& values, int digits, int least_width) {
  const bool whole =
      std::ranges::all_of(values, [](float value) { return value == std::floor(value); });
  const std::string decimals = whole ? "" : ".##";
  return Repeat('#', std::max(digits, least_width - Count(decimals))) + decimals;
}

// Never below 0, so a series of negative values is measured as 0. The series must hold at least
// one value, as std::ranges::max has no answer for an empty range.
float Largest(const Series& values) { return std::max(0.0F, std::ranges::max(values)); }

void AddCellRows(Lines& lines, const FlowMatrix& matrix, const Series& values,
                 const std::string& mask) {
  for (int row = 0; row < matrix.RowCount(); ++row) {
    std::string line = PadLeft(IntToText(row + 1), kRowLabelWidth);
    for (int column = 0; column < matrix.ColumnCount(); ++column) {
      // The test looks at the matrix and not at `values`, so a habitat series shows its dashes in
      // the same cells as the flows. `values` must therefore be laid out cell by cell like the
      // matrix.
      line += matrix.At(row, column) == kMissingFlow
                  ? PadLeft("---", Count(mask))
                  : FormatField(values[matrix.CellIndex(row, column)], mask);
    }
    lines.push_back(line);
  }
}

void AddMatrixTable(Lines& lines, const FlowMatrix& matrix, const Series& values) {
  constexpr int kNarrowestCell = 9;
  // The heading is padded to the width of the same mask, which keeps each label over its column.
  // The extra 1 leaves room beyond the text of the largest value.
  const std::string mask = CellMask(values, Count(NumberText(Largest(values))) + 1, kNarrowestCell);
  std::string heading = Blanks(kRowLabelWidth);
  for (int column = 0; column < matrix.ColumnCount(); ++column) {
    heading += PadLeft(ColumnLabel(matrix, column), Count(mask));
  }
  AppendLines(lines, {MatrixDescription(matrix), "", heading, ""});
  AddCellRows(lines, matrix, values, mask);
  AppendLines(lines, {"", ""});
}

// The choice decides only about the cell table; the summaries of the whole series and of each
// column follow in every case.
void AddBlock(Lines& lines, const FlowMatrix& matrix, const Series& values,
              const BlockTitles& titles, MatrixChoice choice) {
  if (choice != MatrixChoice::kSortedPairs) {
    AppendLines(lines, titles.Table);
    AddMatrixTable(lines, matrix, values);
  }
  const Statistics all = Summarize(DataValues(matrix, values));
  AppendLines(lines, {titles.Summary, "DATA SUMMARY:", "",
                      "               Minimum    Maximum       Mean     Median",
                      FormatPicture("             ######.##  ######.##  ######.##  ######.##",
                                    {all.Minimum, all.Maximum, all.Mean, all.Median}),
                      "", "", titles.Columns, "",
                      " Column       Minimum    Maximum       Mean     Median   Count"});
  for (int column = 0; column < matrix.ColumnCount(); ++column) {
    const Statistics one = Summarize(ColumnValues(matrix, values, column));
    lines.push_back(FormatPicture(
        " \\       \\  ######.##  ######.##  ######.##  ######.##    ####",
        {ColumnLabel(matrix, column), one.Minimum, one.Maximum, one.Mean, one.Median, one.Count}));
  }
  AppendLines(lines, {"", ""});
}

void AddFlowWuaPairs(Lines& lines, const SeriesMatrices& matrices) {
  // The map does the sorting by flow and also merges equal flows: when two cells hold the same
  // flow, one row is printed, with the WUA of the later cell. Flows of 0 or less get no row.
  std::map<float, float> wua_by_flow;
  for (int cell = 0; cell < Count(matrices.Flows); ++cell) {
    if (matrices.Flows[cell] > 0) wua_by_flow[matrices.Flows[cell]] = matrices.Wuas[cell];
  }
  lines.push_back("   FLOW          WUA");
  for (const auto& [flow, wua] : wua_by_flow) {
    lines.push_back(FormatPicture("#######.## #########.##", {flow, wua}));
  }
  lines.push_back(ReportRule());
}

struct SeriesTitles {
  BlockTitles Flow;
  BlockTitles Habitat;
  Lines Pairs;
};

// Series 0 has no release flow, so it must be told apart before the list is indexed. Series 1
// takes ReleaseFlows[0], series 2 takes ReleaseFlows[1], and so on.
SeriesTitles TitlesOf(const SeriesSetup& setup, int series) {
  if (series == kNaturalSeries) {
    return {{{"NATURAL FLOW MATRIX TABLE"}, "NATURAL FLOW SUMMARY TABLE", "COLUMN SUMMARIES: "},
            {{"WUA MATRIX TABLE - NATURAL FLOW"},
             "NATURAL HABITAT SUMMARY TABLE",
             "NATURAL HABITAT COLUMN SUMMARIES: "},
            {"NATURAL FLOW  FLOW/WUA TABLE:"}};
  }
  const std::string release = "FLOW RELEASE =" + NumberText(setup.ReleaseFlows[series - 1]);
  return {{{"FLOW MATRIX TABLE", release},
           release + " --- FLOW SUMMARY TABLE",
           "SIMULATED FLOW --- COLUMN SUMMARIES: "},
          {{"WUA MATRIX TABLE", release},
           release + " --- HABITAT SUMMARY TABLE",
           "HABITAT DURATION --- COLUMN SUMMARIES:"},
          {"FLOW/WUA TABLE:", release}};
}

}  // namespace

Lines MatrixPrintout(const FlowMatrix& matrix) {
  const Series flows = NaturalFlows(matrix);
  // A cell must hold its column's number, or three dashes, and a blank before them.
  constexpr int kNarrowestCell = 4;
  // Only the whole part is measured, since CellMask adds the decimals itself. A largest flow of
  // 1234.5 is measured by the text of 1234.
  const int digits = Count(NumberText(static_cast<double>(std::floor(Largest(flows)))));
  const std::string mask = CellMask(flows, digits, kNarrowestCell);
  std::string numbers = Blanks(kRowLabelWidth);
  for (int column = 1; column <= matrix.ColumnCount(); ++column) {
    numbers += PadLeft(IntToText(column), Count(mask));
  }
  // An empty title would leave the two joining blanks at the end of the line; the trim takes them
  // off.
  Lines lines = {TrimRight(MatrixDescription(matrix) + "  " + matrix.FlowDataTitle),
                 "",
                 "Rows: " + matrix.Shape().RowUnits + "   Columns: " + matrix.Shape().ColumnUnits,
                 "",
                 numbers,
                 "",
                 ""};
  AddCellRows(lines, matrix, flows, mask);
  return lines;
}

Lines MatrixFileHead(const std::string& setup_file_name) {
  return {setup_file_name, DateTimeStamp(), ReportRule()};
}

// Flows come first, then habitat. A series without WUAs ends after its flow block, so it gets no
// pairs even when the choice asks for them. Otherwise kFullMatrices leaves out the pairs,
// kSortedPairs leaves out the cell tables, and kBoth writes the two.
void AddMatrixBlocks(Lines& lines, const SeriesSetup& setup, int series,
                     const SeriesMatrices& matrices, MatrixChoice choice) {
  const SeriesTitles titles = TitlesOf(setup, series);
  AddBlock(lines, setup.Streamflow, matrices.Flows, titles.Flow, choice);
  if (matrices.Wuas.empty()) return;
  if (series == kNaturalSeries) AppendLines(lines, {ReportRule(), ""});
  AddBlock(lines, setup.Streamflow, matrices.Wuas, titles.Habitat, choice);
  if (choice == MatrixChoice::kFullMatrices) return;
  AppendLines(lines, titles.Pairs);
  AddFlowWuaPairs(lines, matrices);
}

}  // namespace vardune::flowseries
