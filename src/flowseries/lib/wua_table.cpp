/*
 * Fills and looks after the table of flows, gross areas and curve sets, whose columns run in
 * parallel: row i of each column belongs to flow i. ReadZepFile and DecodeZhaqf build a table and
 * pass it through TidyWuaTable; the row functions reach the columns through ColumnsOf, so that
 * none falls out of step. In a ZHAQF text the flow lines must be read first, since their count
 * tells how long each species block is. The span of lines still to read goes from one reader to
 * the next, each taking its lines off the front.
 */
#include "flowseries/lib/wua_table.h"

#include <algorithm>
#include <numeric>
#include <optional>

#include "flowseries/lib/text_fields.h"
#include "platform/disk/files.h"
#include "toolkit/text/lines.h"
#include "toolkit/text/numbers.h"

namespace vardune::flowseries {
namespace {

// A ZHAQF table line begins with a mark and its row number.
constexpr std::size_t kLinePrefixWidth = 3;
constexpr int kMostStagesInBlock = 9;

using LineSpan = std::span<const std::string>;

// Pointers to the columns inside `table`. They stay good while rows come and go, but not when
// CurveSets itself grows or shrinks.
std::vector<std::vector<float>*> ColumnsOf(WuaDataBlock& table) {
  std::vector<std::vector<float>*> columns = {&table.Flows, &table.GrossAreas};
  for (habitat::CurveSetResult& set : table.CurveSets) columns.push_back(&set.Wua);
  return columns;
}

bool HasNoWua(const habitat::CurveSetResult& set) {
  return std::accumulate(set.Wua.begin(), set.Wua.end(), 0.0) == 0;
}

std::string Cut(std::string_view text, int width) { return TrimText(text.substr(0, width)); }

// The numbers behind a line's prefix, as far as they go.
std::vector<float> NumbersOf(std::string_view line) {
  std::vector<float> numbers;
  for (const std::string& word : WordsOf(line.substr(std::min(kLinePrefixWidth, line.size())))) {
    const std::optional<double> number = ParseNumber(word);
    if (!number) break;
    numbers.push_back(static_cast<float>(*number));
  }
  return numbers;
}

// These two take their lines off the front of `lines`; `flow_count` is the number of flows in the
// file, of which the table takes the first kMaxTableFlows.
bool ReadFlowLines(LineSpan& lines, WuaDataBlock& table, int& flow_count) {
  while (!lines.empty() && !lines.front().starts_with('*')) lines = lines.subspan(1);
  while (!lines.empty()) {
    const std::string& line = lines.front();
    lines = lines.subspan(1);
    if (line.size() <= kLinePrefixWidth) continue;
    if (line.starts_with("***")) return !table.Flows.empty();
    const std::vector<float> numbers = NumbersOf(line);
    if (numbers.empty()) return false;
    // Flows beyond the limit are still counted, since each species block has a line for them too:
    // a file of 25 flows fills 20 rows and gives a flow_count of 25.
    if (++flow_count > kMaxTableFlows) continue;
    table.Flows.push_back(numbers[0]);
    // A line without a gross area gets 0, so that both columns stay equally long.
    table.GrossAreas.push_back(Count(numbers) > 1 ? numbers[1] : 0);
  }
  return false;
}

// A species, a heading that names its life stages, a line for each flow, and a separator.
bool ReadSpeciesBlock(LineSpan& lines, ZhaqfTable& taken, int flow_count) {
  constexpr int kHeadLines = 2;
  WuaDataBlock& table = taken.Table;
  if (Count(lines) < kHeadLines + flow_count) return false;
  const std::vector<std::string> heading = WordsOf(lines[1]);
  // The heading's first word and each line's first number are not used, so word `stage` names the
  // column of numbers[stage]. An empty heading gives -1: the loop does not run and the block is
  // refused at the end.
  const int stage_count = std::min(Count(heading) - 1, kMostStagesInBlock);
  for (int stage = 1; stage <= stage_count; ++stage) {
    habitat::CurveSetResult set{
        .Label = {.Species = Cut(lines[0], habitat::kSpeciesWidth),
                  .LifeStage = Cut(heading[stage], habitat::kLifeStageWidth)}};
    // Goes through the lines of flows and curve sets that are not kept as well, so that a number
    // lacking there still refuses the file.
    for (const std::string& line : lines.subspan(kHeadLines, flow_count)) {
      const std::vector<float> numbers = NumbersOf(line);
      if (Count(numbers) <= stage) return false;
      if (Count(set.Wua) < Count(table.Flows)) set.Wua.push_back(numbers[stage]);
    }
    if (Count(table.CurveSets) < kMaxCurveSets) {
      table.CurveSets.push_back(set);
    } else {
      ++taken.CurveSetsLeftOut;
    }
  }
  // With 12 flows a block takes 2 + 12 + 1 = 15 lines; the last block of a file may lack its
  // separator, and the minimum then stops at the end.
  lines = lines.subspan(std::min(kHeadLines + flow_count + 1, Count(lines)));
  return stage_count > 0;
}

}  // namespace

Result<WuaDataBlock> ReadZepFile(std::string_view path) {
  auto table = habitat::ReadWuaResultFile(path);
  if (!table) return table;
  if (table->Flows.empty() || table->CurveSets.empty()) return ErrorCode::kDamagedFile;
  habitat::JobSources& sources = table->Sources;
  // The title is made from the file names, so this must come before they are cleared below.
  if (sources.JobNotes.empty()) {
    sources.JobNotes =
        "VDK file: " + sources.JobDataFileName + "  Curve file: " + sources.JobCurveFileName;
  }
  sources.JobDataPath = sources.JobDataFileName = sources.JobCurveFileName = "";
  TidyWuaTable(*table);
  return table;
}

Result<ZhaqfTable> DecodeZhaqf(std::string_view bytes, std::string_view file_name) {
  Lines lines = SplitLines(bytes);
  // The '*' test and the prefix width both count from the first character, so leading blanks must
  // go first.
  for (std::string& line : lines) line = TrimLeft(line);
  while (!lines.empty() && CleanTextLine(lines.back()).empty()) lines.pop_back();
  if (lines.empty()) return ErrorCode::kDamagedFile;

  ZhaqfTable taken;
  WuaDataBlock& table = taken.Table;
  table.Sources.JobNotes = Cut(TrimText(lines.front()) + "  ZHAQF file: " + std::string(file_name),
                               habitat::kNotesWidth);
  LineSpan rest = LineSpan(lines).subspan(1);
  int flow_count = 0;
  if (!ReadFlowLines(rest, table, flow_count)) return ErrorCode::kDamagedFile;
  // Counted before TidyWuaTable, which may drop rows that would otherwise pass for flows left out.
  taken.FlowsLeftOut = flow_count - Count(table.Flows);
  // A last line on its own is a species without a table.
  while (Count(rest) > 1) {
    if (!ReadSpeciesBlock(rest, taken, flow_count)) return ErrorCode::kDamagedFile;
  }
  if (table.CurveSets.empty()) return ErrorCode::kDamagedFile;
  TidyWuaTable(table);
  return taken;
}

std::string LeftOutText(const ZhaqfTable& table) {
  std::string text;
  if (table.FlowsLeftOut > 0) {
    text += "   The table takes the first" + NumberText(kMaxTableFlows) +
            " flows of the file: " + IntToText(table.FlowsLeftOut) + " more are left out.\xFE";
  }
  if (table.CurveSetsLeftOut > 0) {
    text += "   The table takes the first" + NumberText(kMaxCurveSets) +
            " curve sets of the file: " + IntToText(table.CurveSetsLeftOut) +
            " more are left out.\xFE";
  }
  return text.empty() ? text : text + "   Hit key...";
}

Result<ZhaqfTable> ReadZhaqfFile(std::string_view path) {
  const auto bytes = ReadFile(path);
  if (!bytes) return bytes.Error();
  return DecodeZhaqf(*bytes, path);
}

void InsertFlowRow(WuaDataBlock& table, int row) {
  for (std::vector<float>* column : ColumnsOf(table)) column->insert(column->begin() + row, 0);
}

void DeleteFlowRow(WuaDataBlock& table, int row) {
  for (std::vector<float>* column : ColumnsOf(table)) column->erase(column->begin() + row);
}

void TidyWuaTable(WuaDataBlock& table) {
  std::vector<int> order(table.Flows.size());
  std::iota(order.begin(), order.end(), 0);
  // Sorts row numbers, not rows, so that one order serves every column: flows 30, 10, 20 give the
  // order 1, 2, 0. Rows of equal flow keep their order.
  std::ranges::stable_sort(order, {}, [&](int row) { return table.Flows[row]; });
  const std::vector<std::vector<float>*> columns = ColumnsOf(table);
  for (std::vector<float>* column : columns) {
    const std::vector<float> unsorted = *column;
    std::ranges::transform(order, column->begin(), [&](int row) { return unsorted[row]; });
  }
  const auto ends_in_zero = [](const std::vector<float>* column) { return column->back() == 0; };
  // The test for no flows comes first, as back() of an empty column is undefined. `columns` stays
  // valid because DeleteFlowRow only shortens the vectors it points to.
  while (!table.Flows.empty() && std::ranges::all_of(columns, ends_in_zero)) {
    DeleteFlowRow(table, Count(table.Flows) - 1);
  }
}

void DeleteCurveSet(SeriesSetup& setup, int index) {
  setup.Wua.CurveSets.erase(setup.Wua.CurveSets.begin() + index);
  // ActiveCurveSet counts from 1 and `index` from 0. With set 3 active, deleting index 0 makes it
  // 2, index 2 makes it 1 and index 4 leaves it at 3.
  if (setup.ActiveCurveSet == index + 1) {
    setup.ActiveCurveSet = 1;
  } else if (setup.ActiveCurveSet > index + 1) {
    --setup.ActiveCurveSet;
  }
}

std::string WuaTableProblems(const WuaDataBlock& table) {
  std::string problems;
  if (table.Flows.empty()) problems += " You don't have Flows. ";
  // all_of holds for an empty list too, so this covers no curve set at all as well as a single one
  // without WUAs.
  if (Count(table.CurveSets) < 2 && std::ranges::all_of(table.CurveSets, HasNoWua)) {
    problems += " You don't have any CurveSets. ";
  }
  if (!table.Flows.empty() && std::ranges::any_of(table.CurveSets, HasNoWua)) {
    problems += " One or more CurveSets have no WUA data. ";
  }
  return problems;
}

}  // namespace vardune::flowseries
