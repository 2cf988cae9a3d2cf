// A curve library that the reader accepts can be written back.
#include "habitat/lib/curve_library.h"
#include "fuzz/fuzz_bytes.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vardune;
  const auto library = habitat::DecodeCurveLibrary(fuzz::AsBytes(data, size));
  if (library) fuzz::Check(static_cast<bool>(habitat::EncodeCurveLibrary(*library)));
  return 0;
}
