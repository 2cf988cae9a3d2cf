// A habitat job that the reader accepts can be written back.
#include "habitat/lib/job_file.h"
#include "fuzz/fuzz_bytes.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vardune;
  const auto job = habitat::DecodeJob(fuzz::AsBytes(data, size));
  if (job) fuzz::Check(static_cast<bool>(habitat::EncodeJob(*job)));
  return 0;
}
