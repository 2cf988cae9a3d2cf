// The table of flows, gross areas and WUAs: its two imports and what keeps it usable.
#pragma once

#include <string>
#include <string_view>

#include "flowseries/lib/setup.h"
#include "platform/disk/result.h"

namespace vardune::flowseries {

// A habitat result file (.ZEP). Without notes, its data and curve files make the title.
// kDamagedFile also for a file without flows or without curve sets.
Result<WuaDataBlock> ReadZepFile(std::string_view path);

// A ZHAQF table as it was taken: the first 20 flows and the first 10 curve sets of the file, and
// how many of each it had beyond those.
struct ZhaqfTable {
  WuaDataBlock Table;
  int FlowsLeftOut = 0;
  int CurveSetsLeftOut = 0;
};

// A PHABSIM ZHAQF text. kDamagedFile for no curve set, and for a block that lacks a line or a
// number, also among what is left out.
Result<ZhaqfTable> DecodeZhaqf(std::string_view bytes, std::string_view file_name);
Result<ZhaqfTable> ReadZhaqfFile(std::string_view path);

// What a table left out, for the box that tells of it; empty when nothing was.
std::string LeftOutText(const ZhaqfTable& table);

// A new row is all zeros.
void InsertFlowRow(WuaDataBlock& table, int row);
void DeleteFlowRow(WuaDataBlock& table, int row);

// Sorts the rows by flow and drops empty rows from the end.
void TidyWuaTable(WuaDataBlock& table);

// The active curve set stays the same one; when it is the one deleted, the first takes over.
void DeleteCurveSet(SeriesSetup& setup, int index);

// Why a run could not use the table, for the user; empty when it can.
std::string WuaTableProblems(const WuaDataBlock& table);

}  // namespace vardune::flowseries
