// A flow-versus-habitat table that the reader accepts for a job can be written back.
#include "habitat/lib/flow_wua_file.h"
#include "fuzz/fuzz_bytes.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vardune;
  std::string_view bytes = fuzz::AsBytes(data, size);
  const int flows = fuzz::TakeByte(bytes) % (kMaxFlows + 1);
  const int curve_sets = fuzz::TakeByte(bytes) % 51;
  const auto table = habitat::DecodeFlowWua(bytes, flows, curve_sets);
  if (table) fuzz::Check(static_cast<bool>(habitat::EncodeFlowWua(*table)));
  return 0;
}
