// Raw readings that the reader accepts for a study can be written back for it.
#include "fielddata/lib/raw_file.h"
#include "fuzz/fuzz_bytes.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vardune;
  std::string_view bytes = fuzz::AsBytes(data, size);
  const Study study = fuzz::ShapedStudy(bytes);
  const auto raw = fielddata::DecodeRawFile(bytes, study);
  if (raw) fuzz::Check(static_cast<bool>(fielddata::EncodeRawFile(*raw, study)));
  return 0;
}
