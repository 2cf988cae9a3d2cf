// A habitat result file that the reader accepts can be written back, and drawn against itself in
// VDKZEP's comparison of flow and habitat.
#include "habitat/lib/wua_result_file.h"
#include "fuzz/drawing.h"
#include "fuzz/fuzz_bytes.h"
#include "graphs/vdkzep/comparison_graph.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vardune;
  const std::string_view bytes = fuzz::AsBytes(data, size);
  const auto results = habitat::DecodeWuaResults(bytes);
  if (!results) return 0;
  fuzz::Check(static_cast<bool>(habitat::EncodeWuaResults(*results)));
  graphs::ZepList list;
  list.Files = {{"C:\\RIVER.ZEP", *results}, {"C:\\RIVER2.ZEP", *results}};
  list.UniqueCurveSets = graphs::BuildCurveSetTable(list.Files);
  Ui ui = fuzz::GraphUi(Program::kVdkzep);
  fuzz::Draw({'T', 'G', 'A', key::kPgDn, 'L', 'S'},
             [&] { graphs::vdkzep::GraphWuaComparison(ui, list); });
  return 0;
}
