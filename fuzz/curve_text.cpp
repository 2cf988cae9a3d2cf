// Curve points that the converter accepts become a curve library that can be written.
#include "curvelib/lib/curve_text.h"
#include "fuzz/fuzz_bytes.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vardune;
  const auto library = curvelib::DecodeCurveText(fuzz::AsBytes(data, size));
  if (library) fuzz::Check(static_cast<bool>(habitat::EncodeCurveLibrary(*library)));
  return 0;
}
