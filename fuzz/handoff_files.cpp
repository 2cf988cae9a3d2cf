// The notes that the programs leave one another read without harm, and what the suite's note
// names can be written again.
#include "fuzz/fuzz_bytes.h"
#include "habitat/lib/habitat_handoff.h"
#include "toolkit/data/handoff_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vardune;
  const std::string_view bytes = fuzz::AsBytes(data, size);
  const auto handoff = DecodeSuiteHandoff(bytes);
  if (handoff) (void)EncodeSuiteHandoff(*handoff);
  (void)habitat::EncodeHabitatHandoff(habitat::DecodeHabitatHandoff(bytes));
  return 0;
}
