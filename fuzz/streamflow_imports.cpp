// The three texts that QUENTAL imports read without harm, whatever they hold.
#include "flowseries/lib/ascii_import.h"
#include "flowseries/lib/usgs_import.h"
#include "flowseries/lib/wua_table.h"
#include "fuzz/fuzz_bytes.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vardune;
  const std::string_view bytes = fuzz::AsBytes(data, size);
  (void)flowseries::DecodeUsgsRecord(bytes);
  (void)flowseries::DecodeDelimitedFlows(bytes);
  (void)flowseries::DecodeZhaqf(bytes, "C:\\RIVER.ZHQ");
  return 0;
}
