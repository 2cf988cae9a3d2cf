// A profiler export, however damaged, becomes a cross-section that can be written into a study.
#include "fuzz/fuzz_bytes.h"
#include "import/lib/adcp_section.h"
#include "toolkit/data/data_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vardune;
  const std::string_view bytes = fuzz::AsBytes(data, size);
  (void)import::DescribeAdcpFile(bytes);
  const import::Transect transect = import::DecodeAdcpFile(bytes);
  Study study;
  study.Sections.push_back(import::SectionOfTransect(transect, "RIVER.000").Record);
  import::FinishAdcpImport(study);
  fuzz::Check(static_cast<bool>(EncodeStudy(study)));
  return 0;
}
