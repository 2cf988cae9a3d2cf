// Levels that the reader takes for a study can be written back for it, give a level by every
// method, and are drawn with the velocity adjustment factors in VDKPLT.
#include <cmath>
#include <cstring>

#include "fuzz/drawing.h"
#include "fuzz/fuzz_bytes.h"
#include "fuzz/small_reach.h"
#include "graphs/vdkplt/plots.h"
#include "hydraulics/lib/levels.h"
#include "hydraulics/lib/velocity_calibration.h"
#include "hydraulics/lib/velocity_tables.h"
#include "hydraulics/lib/wsl_file.h"

namespace vardune::fuzz {
namespace {

// The trough at every cross-section, with the WSL method and log-log rating that a byte each
// chooses.
void MakeRiver(Study& study, std::string_view& bytes) {
  for (CrossSectionRecord& section : study.Sections) {
    ShapeAsTrough(section);
    section.WslMethod = static_cast<WslMethod>(TakeByte(bytes) % 8);
    section.LogLogStageA = static_cast<float>(TakeByte(bytes)) / 64;
    section.LogLogStageB = 0.5F;
  }
}

// The flows at the head of the file become the study's, so that the file can match it.
void TakeFlows(Study& study, std::string_view bytes) {
  for (int flow = 0; flow < study.Header.CalibrationFlowCount; ++flow) {
    float value = 0;
    if (bytes.size() >= 4 * static_cast<std::size_t>(flow + 1)) {
      std::memcpy(&value, bytes.data() + 4 * flow, 4);
    }
    study.Header.CalibrationFlows[flow] = std::isfinite(value) ? value : 0;
  }
}

void FindLevels(const Study& study, const hydraulics::WslTable& table) {
  for (int index = 0; index < study.CrossSectionCount(); ++index) {
    for (int flow = 0; flow < study.Header.CalibrationFlowCount; ++flow) {
      for (const WslMethod method : hydraulics::kWslMethods) {
        Check(std::isfinite(hydraulics::LevelByMethod(study, table, {index, flow}, method)));
        Check(std::isfinite(hydraulics::PlottedLevel(study, table, {index, flow}, method)));
      }
      Check(std::isfinite(hydraulics::SettledLevel(study, {index, flow})));
    }
    (void)hydraulics::IsMethodAvailable(study, table, index, study.Sections[index].WslMethod);
  }
}

void DrawLevels(const Study& study, const hydraulics::WslReading& reading) {
  const Ui ui = GraphUi(Program::kVdkplt);
  Draw({'A', 'T'}, [&] { graphs::vdkplt::PlotVaf(ui, study, reading); });
  Draw({'0', '+'}, [&] { graphs::vdkplt::PlotLongProfile(ui, study, reading); });
  Draw({'+'}, [&] { graphs::vdkplt::PlotCalibrationFlowProfile(ui, study, reading); });
}

}  // namespace
}  // namespace vardune::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vardune;
  std::string_view bytes = fuzz::AsBytes(data, size);
  Study study = fuzz::ShapedStudy(bytes);
  fuzz::MakeRiver(study, bytes);
  fuzz::TakeFlows(study, bytes);
  const hydraulics::WslReading reading = hydraulics::DecodeWslFile(bytes, study);
  fuzz::Check(static_cast<bool>(hydraulics::EncodeWslFile(study, reading.Table)));
  fuzz::FindLevels(study, reading.Table);
  Study settled = study;
  (void)hydraulics::SettleLevels(settled, reading.Table);
  for (int number = 1; number <= settled.CrossSectionCount(); ++number) {
    const auto model = hydraulics::CalibrateCrossSection(settled.Header, settled.Section(number));
    (void)hydraulics::VafTable(settled, number, model);
  }
  fuzz::DrawLevels(settled, reading);
  return 0;
}
