// The flow-versus-habitat file (.YOM) that the graphs of a job are drawn from: the gross area at
// each flow, then flow by flow the usable area of every curve set of the library. It holds no
// counts, so it can only be read with its job and library at hand.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/disk/result.h"

namespace vardune::habitat {

constexpr std::string_view kFlowWuaExtension = ".YOM";

// The outcome of a run. Areas are per 1000 units of reach length.
struct FlowWuaTable {
  std::vector<float> GrossAreaTable;         // by flow
  std::vector<std::vector<float>> WuaTable;  // by flow, then curve set; 0 for a set not in use

  bool operator==(const FlowWuaTable&) const = default;
};

FlowWuaTable ZeroFlowWuaTable(int flow_count, int curve_set_count);

// "C:\DATA\RIVER.YOM" for the job "C:\DATA\RIVER.XFN".
std::string FlowWuaFileName(std::string_view job_file_name);

// kDamagedFile unless the bytes are exactly a table of that shape, all finite.
Result<FlowWuaTable> DecodeFlowWua(std::string_view bytes, int flow_count, int curve_set_count);

// kOverflow for an area that is not finite.
Result<std::string> EncodeFlowWua(const FlowWuaTable& table);

Result<FlowWuaTable> LoadFlowWuaFile(std::string_view path, int flow_count, int curve_set_count);

}  // namespace vardune::habitat
