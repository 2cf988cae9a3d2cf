// A time-series set-up that the reader accepts can be written back, processed, and drawn in
// QUENTAL's graphs of durations, habitat and flows.
#include "flowseries/lib/setup_file.h"
#include "flowseries/graph_commands.h"
#include "flowseries/lib/durations.h"
#include "fuzz/drawing.h"
#include "fuzz/fuzz_bytes.h"

namespace vardune::fuzz {
namespace {

// N first answers the offer to process again, so that the stored durations are drawn as they are.
void DrawGraphs(const flowseries::SeriesSetup& setup) {
  flowseries::TimeSeries app{.Ui = GraphUi(Program::kQuental), .Setup = setup};
  Draw({'N', 'A', key::kPgDn, 'L', 'S'}, [&] { flowseries::GraphFlowDuration(app); });
  Draw({'N', 'X', key::kPgUp}, [&] { flowseries::GraphHabitatDuration(app); });
  Draw({'N', 'S', 'Y', 'R'}, [&] { flowseries::GraphTotalWua(app); });
  Draw({'T', 'G', 'A', key::kPgDn, 'L', 'S'}, [&] { flowseries::GraphDischargeVsWua(app); });
}

}  // namespace
}  // namespace vardune::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vardune;
  auto setup = flowseries::DecodeSetup(fuzz::AsBytes(data, size));
  if (!setup) return 0;
  fuzz::Check(static_cast<bool>(flowseries::EncodeSetup(*setup)));
  fuzz::DrawGraphs(*setup);
  const auto matrices = flowseries::ComputeSeriesMatrices(*setup, 0, std::nullopt);
  if (!matrices) return 0;
  flowseries::StoreDurations(*setup, 0, *matrices);
  fuzz::DrawGraphs(*setup);
  return 0;
}
