// Meters that the reader accepts can be written back, and their formulas evaluated.
#include "fielddata/lib/meter_file.h"
#include "fielddata/lib/formula.h"
#include "fuzz/fuzz_bytes.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vardune;
  const auto meters = fielddata::DecodeMeterFile(fuzz::AsBytes(data, size));
  if (!meters) return 0;
  fuzz::Check(static_cast<bool>(fielddata::DecodeMeterFile(fielddata::EncodeMeterFile(*meters))));
  for (const fielddata::Meter& meter : *meters) {
    (void)fielddata::EvaluateFormula(meter.Formula, 40, 44);
  }
  return 0;
}
