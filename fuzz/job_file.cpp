// A habitat job that the reader accepts can be written back, and run and drawn on a small river
// of its own shape with a library of ramps.
#include "habitat/lib/job_file.h"
#include "fuzz/small_reach.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vardune;
  const auto job = habitat::DecodeJob(fuzz::AsBytes(data, size));
  if (!job) return 0;
  fuzz::Check(static_cast<bool>(habitat::EncodeJob(*job)));
  fuzz::RunHabitat(fuzz::SmallReach(*job), *job, fuzz::SmallLibrary(habitat::kMaxCurveSets));
  return 0;
}
