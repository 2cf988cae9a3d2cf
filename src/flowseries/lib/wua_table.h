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

// A PHABSIM ZHAQF text. Curve sets beyond the tenth are not read. kDamagedFile for more than 20
// flows, for no curve set, and for a block that lacks a line or a number.
Result<WuaDataBlock> DecodeZhaqf(std::string_view bytes, std::string_view file_name);
Result<WuaDataBlock> ReadZhaqfFile(std::string_view path);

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
