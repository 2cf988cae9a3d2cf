// Any list of habitat result files reads as lines.
#include "graphs/lib/zep_list.h"
#include "fuzz/fuzz_bytes.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  (void)vardune::graphs::DecodeZepList(vardune::fuzz::AsBytes(data, size));
  return 0;
}
