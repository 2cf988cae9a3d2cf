// A configuration that the reader accepts can be written back and read again.
#include "toolkit/data/config_file.h"
#include "fuzz/fuzz_bytes.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vardune;
  const auto config = DecodeConfig(fuzz::AsBytes(data, size));
  if (config) fuzz::Check(static_cast<bool>(DecodeConfig(EncodeConfig(*config))));
  return 0;
}
