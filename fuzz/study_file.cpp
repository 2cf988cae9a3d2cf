// A data file that the reader accepts can be measured, exported and written back.
#include "fielddata/lib/calculated_flows.h"
#include "fielddata/lib/wetted_geometry.h"
#include "fuzz/fuzz_bytes.h"
#include "hydraulics/lib/tape_files.h"
#include "toolkit/data/data_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vardune;
  const Result<Study> study = DecodeStudy(fuzz::AsBytes(data, size));
  if (!study) return 0;
  fuzz::Check(static_cast<bool>(EncodeStudy(*study)));
  for (int number = 1; number <= study->CrossSectionCount(); ++number) {
    const CrossSectionRecord& section = study->Section(number);
    for (const float stage : section.CalStage) {
      (void)fielddata::ComputeWettedGeometry(section.Points, stage);
    }
    (void)fielddata::ComputeCalculatedFlows(section);
    (void)fielddata::ComputeCellAreasBySet(section);
    (void)hydraulics::EncodeTape4Section(*study, number, false);
  }
  (void)hydraulics::EncodeTape3(*study);
  return 0;
}
