// A curve library that the reader accepts can be written back, and run and drawn with a small job
// that uses its first sets.
#include "habitat/lib/curve_library.h"
#include "fuzz/small_reach.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vardune;
  const auto library = habitat::DecodeCurveLibrary(fuzz::AsBytes(data, size));
  if (!library) return 0;
  fuzz::Check(static_cast<bool>(habitat::EncodeCurveLibrary(*library)));
  const habitat::Job job = fuzz::SmallJob(std::min(library->CurveSetCount(), 10));
  fuzz::RunHabitat(fuzz::SmallReach(job), job, *library);
  return 0;
}
