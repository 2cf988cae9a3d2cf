/*
 * Converts a run's results to and from the bytes of their file. Reading and writing go through the
 * same layout functions, so the order of the fields is set in one place. The layout handles as
 * many numbers as the lists hold, so decoding sizes the lists first and encoding first checks that
 * their lengths agree.
 */
#include "habitat/lib/wua_result_file.h"

#include <algorithm>

#include "platform/disk/files.h"
#include "toolkit/data/study.h"
#include "toolkit/text/paths.h"
#include "toolkit/text/records.h"
#include "toolkit/text/texts.h"

namespace vardune::habitat {
namespace {

// `io` is a RecordReader that fills the lists or a RecordWriter that stores them. Flows and gross
// areas alternate, and the curve sets follow, each with its label and then its areas.
void AreasLayout(auto& io, auto& results) {
  for (int flow = 0; flow < Count(results.Flows); ++flow) {
    io.Single(results.Flows[flow]);
    io.Single(results.GrossAreas[flow]);
  }
  for (auto& set : results.CurveSets) {
    LabelLayout(io, set.Label);
    io.Singles(set.Wua);
  }
}

// The file stores the number of flows once for all lists. A list of another length would shift
// whatever is read after it.
bool HasValidShape(const WuaResults& results) {
  const auto has_every_flow = [&](const CurveSetResult& set) {
    return set.Wua.size() == results.Flows.size();
  };
  return Count(results.Flows) <= kMaxFlows && Count(results.CurveSets) <= kMaxResultCurveSets &&
         results.GrossAreas.size() == results.Flows.size() &&
         std::ranges::all_of(results.CurveSets, has_every_flow);
}

}  // namespace

std::string WuaResultFileName(std::string_view job_file_name) {
  return WithExtension(job_file_name, kWuaResultExtension);
}

Result<WuaResults> DecodeWuaResults(std::string_view bytes) {
  RecordReader reader(bytes);
  WuaResults results;
  int flow_count = 0;
  int set_count = 0;
  SourcesLayout(reader, results.Sources);
  reader.Int16(flow_count);
  reader.Int16(set_count);
  if (flow_count < 0 || flow_count > kMaxFlows || set_count < 0) return ErrorCode::kDamagedFile;

  // A count of 12 curve sets makes room for ten, and the bytes of the last two stay unread. Each
  // Wua list gets its full length here, which tells the layout how many numbers to read.
  results.Flows.resize(flow_count);
  results.GrossAreas.resize(flow_count);
  results.CurveSets.resize(std::min(set_count, kMaxResultCurveSets),
                           {.Wua = std::vector<float>(flow_count)});
  AreasLayout(reader, results);
  // One check after the whole layout covers the reads before it, the counts included.
  if (!reader.Ok()) return ErrorCode::kDamagedFile;
  return results;
}

Result<std::string> EncodeWuaResults(const WuaResults& results) {
  if (!HasValidShape(results)) return ErrorCode::kSubscriptOutOfRange;
  if (!FitsItsFields(results.Sources)) return ErrorCode::kBadFileName;  // Cut, it would mislead.
  RecordWriter writer;
  SourcesLayout(writer, results.Sources);
  writer.Int16(Count(results.Flows));
  writer.Int16(Count(results.CurveSets));
  AreasLayout(writer, results);
  if (!writer.AllFinite()) return ErrorCode::kOverflow;
  return writer.Bytes();
}

Result<WuaResults> ReadWuaResultFile(std::string_view path) {
  const Result<std::string> bytes = ReadFile(path);
  if (!bytes) return bytes.Error();
  Result<WuaResults> results = DecodeWuaResults(*bytes);
  // Paths can be blank in the file, as one too long for its field is stored so. They are restored
  // with the help of the path the file was read from, which DecodeWuaResults does not know.
  if (results) RestoreBlankPaths(results->Sources, path);
  return results;
}

}  // namespace vardune::habitat
