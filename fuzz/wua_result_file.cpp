// A habitat result file that the reader accepts can be written back.
#include "habitat/lib/wua_result_file.h"
#include "fuzz/fuzz_bytes.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vardune;
  const std::string_view bytes = fuzz::AsBytes(data, size);
  const auto results = habitat::DecodeWuaResults(bytes);
  if (results) fuzz::Check(static_cast<bool>(habitat::EncodeWuaResults(*results)));
  return 0;
}
