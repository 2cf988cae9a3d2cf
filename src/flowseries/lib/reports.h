// The text reports of a time-series study. `setup_file_name` is empty for a set-up without a file.
#pragma once

#include <string>

#include "flowseries/lib/durations.h"
#include "flowseries/lib/setup.h"
#include "toolkit/text/lines.h"

namespace vardune::flowseries {

// The summary of the whole flow matrix and of each column.
Lines StreamflowReport(const FlowMatrix& matrix, const std::string& setup_file_name);

// A curve set's four texts, each behind its name, and an empty line.
Lines CurveSetLines(const habitat::CurveSetLabel& label);

struct WuaColumns {
  std::string_view GrossHeading;
  std::string_view GrossPicture;  // Flow and gross area.
  std::string_view WuaHeading;
  std::string_view WuaPicture;  // Those two, the WUA, and its percent of the gross area.
};

// The flows, the gross areas and each curve set's WUAs; the report has a head over them.
Lines WuaTableLines(const WuaDataBlock& table, const WuaColumns& columns);
Lines WuaReport(const SeriesSetup& setup);

// How many flows of a series lie below and above the WUA table, whose WUA the end pieces give;
// none when all lie within it.
Lines TableReachLines(const FlowMatrix& matrix, const TableReach& reach);

// The reach of a series beyond the set-up's WUA table; all within it without a habitat curve.
TableReach SeriesReach(const SeriesSetup& setup, int series);

// The durations at the chosen percentiles, series by series and then side by side. With habitat,
// each series says how many of its flows lie beyond the WUA table.
Lines ResultsReport(const SeriesSetup& setup, const std::string& setup_file_name,
                    bool with_habitat);

// Every cell of a matrix as the printer gets it.
Lines MatrixPrintout(const FlowMatrix& matrix);

// Summaries are always written.
enum class MatrixChoice { kFullMatrices = 1, kSortedPairs = 2, kBoth = 3 };

// The matrix file is its head, then the blocks of each series in turn.
Lines MatrixFileHead(const std::string& setup_file_name);
void AddMatrixBlocks(Lines& lines, const SeriesSetup& setup, int series,
                     const SeriesMatrices& matrices, MatrixChoice choice);

// "Streamflow Data Matrix: 31 Days by 24 months".
std::string MatrixDescription(const FlowMatrix& matrix);

std::string ReportRule();

}  // namespace vardune::flowseries
