/*
 * Reads and writes the table of areas by flow as a plain run of singles. Since the bytes carry no
 * counts, decoding first builds a zero table of the shape the caller gives and then fills it in
 * place.
 */
#include "habitat/lib/flow_wua_file.h"

#include "platform/disk/files.h"
#include "toolkit/text/paths.h"
#include "toolkit/text/records.h"

namespace vardune::habitat {
namespace {

// The sizes of the vectors decide how many singles pass: 3 flows and 2 curve sets make 3 + 3 * 2 =
// 9.
void TableLayout(auto& io, auto& table) {
  io.Singles(table.GrossAreaTable);
  for (auto& by_curve_set : table.WuaTable) io.Singles(by_curve_set);
}

}  // namespace

FlowWuaTable ZeroFlowWuaTable(int flow_count, int curve_set_count) {
  return {std::vector<float>(flow_count),
          std::vector(flow_count, std::vector<float>(curve_set_count))};
}

std::string FlowWuaFileName(std::string_view job_file_name) {
  return WithExtension(job_file_name, kFlowWuaExtension);
}

Result<FlowWuaTable> DecodeFlowWua(std::string_view bytes, int flow_count, int curve_set_count) {
  RecordReader reader(bytes);
  FlowWuaTable table = ZeroFlowWuaTable(flow_count, curve_set_count);
  TableLayout(reader, table);
  // Bytes left over are as wrong as missing ones, for they show that the file was made for another
  // shape.
  if (!reader.Ok() || reader.Remaining() > 0) return ErrorCode::kDamagedFile;
  return table;
}

Result<std::string> EncodeFlowWua(const FlowWuaTable& table) {
  RecordWriter writer;
  TableLayout(writer, table);
  if (!writer.AllFinite()) return ErrorCode::kOverflow;
  return writer.Bytes();
}

Result<FlowWuaTable> LoadFlowWuaFile(std::string_view path, int flow_count, int curve_set_count) {
  const Result<std::string> bytes = ReadFile(path);
  if (!bytes) return bytes.Error();
  return DecodeFlowWua(*bytes, flow_count, curve_set_count);
}

}  // namespace vardune::habitat
