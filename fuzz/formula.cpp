// A typed meter formula gives a finite velocity or none, whatever it holds.
#include <cmath>

#include "fielddata/lib/formula.h"
#include "fuzz/fuzz_bytes.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vardune;
  for (const float seconds : {44.0F, 0.0F}) {
    const std::optional<float> velocity =
        fielddata::EvaluateFormula(fuzz::AsBytes(data, size), 40, seconds);
    if (velocity) fuzz::Check(std::isfinite(*velocity));
  }
  return 0;
}
