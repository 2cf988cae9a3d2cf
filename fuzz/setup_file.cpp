// A time-series set-up that the reader accepts can be written back and processed.
#include "flowseries/lib/setup_file.h"
#include "flowseries/lib/durations.h"
#include "fuzz/fuzz_bytes.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vardune;
  auto setup = flowseries::DecodeSetup(fuzz::AsBytes(data, size));
  if (!setup) return 0;
  fuzz::Check(static_cast<bool>(flowseries::EncodeSetup(*setup)));
  const auto matrices = flowseries::ComputeSeriesMatrices(*setup, 0, std::nullopt);
  if (matrices) flowseries::StoreDurations(*setup, 0, *matrices);
  return 0;
}
