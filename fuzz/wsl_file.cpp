// Levels that the reader takes for a study can be written back for it.
#include "hydraulics/lib/wsl_file.h"
#include "fuzz/fuzz_bytes.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vardune;
  std::string_view bytes = fuzz::AsBytes(data, size);
  const Study study = fuzz::ShapedStudy(bytes);
  const hydraulics::WslReading reading = hydraulics::DecodeWslFile(bytes, study);
  fuzz::Check(static_cast<bool>(hydraulics::EncodeWslFile(study, reading.Table)));
  return 0;
}
