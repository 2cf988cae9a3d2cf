// A data file that the reader accepts can be measured, calibrated, exported, written back and
// drawn in the plots of the field data and of VDKPLT.
#include <cmath>

#include "fielddata/lib/calculated_flows.h"
#include "fielddata/lib/wetted_geometry.h"
#include "fielddata/plots/cross_section_plot.h"
#include "fielddata/plots/long_profile_plot.h"
#include "fuzz/drawing.h"
#include "fuzz/fuzz_bytes.h"
#include "graphs/vdkplt/plots.h"
#include "hydraulics/lib/cell_velocities.h"
#include "hydraulics/lib/stage_discharge.h"
#include "hydraulics/lib/tape_files.h"
#include "hydraulics/lib/velocity_calibration.h"
#include "toolkit/data/data_file.h"

namespace vardune::fuzz {
namespace {

// The velocities at each calibration set, as MORLEX tabulates them, and the log-log ratings.
void Calibrate(const Study& study, const CrossSectionRecord& section) {
  const hydraulics::VelocityModel model = hydraulics::CalibrateCrossSection(study.Header, section);
  for (int set = 0; set < kSetCount; ++set) {
    const auto cells =
        hydraulics::ComputeCellVelocities(model, section.GivenFlow[set], section.CalStage[set]);
    for (const float velocity : cells.Velocities) Check(std::isfinite(velocity));
    Check(std::isfinite(cells.CalculatedFlow) && std::isfinite(cells.Vaf));
  }
  for (const auto source : {hydraulics::FlowSource::kGiven, hydraulics::FlowSource::kCalculated}) {
    (void)hydraulics::RegressStageDischarge(section, source);
    (void)hydraulics::RatingStatistics(section, source);
  }
}

// A few keys each: every one draws the whole picture again, which is most of an input's time.
void DrawPlots(const Study& study) {
  Ui ui = GraphUi(Program::kTanbrik);
  fielddata::SectionPlotPosition position;
  Draw({'I', key::kEsc, '+', '1'}, [&] { fielddata::CrossSectionPlot(ui, study, position); });
  const fielddata::LongProfileWorksheets worksheets{[] {}, [] {}};
  Draw({'0', 'A'}, [&] { fielddata::LongProfilePlot(ui, study, worksheets); });
  ui.Owner = Program::kVdkplt;
  const hydraulics::WslReading wsls = hydraulics::DecodeWslFile({}, study);
  Draw({'+', 'L'}, [&] { graphs::vdkplt::PlotRatingCurves(ui, study, wsls); });
  Draw({'V', '+'}, [&] { graphs::vdkplt::PlotCrossSection(ui, study, wsls); });
}

}  // namespace
}  // namespace vardune::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vardune;
  const Result<Study> study = DecodeStudy(fuzz::AsBytes(data, size));
  if (!study) return 0;
  // Read whole, it is written back at the length at which it was read.
  const Result<std::string> bytes = EncodeStudy(*study);
  fuzz::Check(bytes && bytes->size() == size);
  for (int number = 1; number <= study->CrossSectionCount(); ++number) {
    const CrossSectionRecord& section = study->Section(number);
    for (const float stage : section.CalStage) {
      (void)fielddata::ComputeWettedGeometry(section.Points, stage);
    }
    (void)fielddata::ComputeCalculatedFlows(section);
    (void)fielddata::ComputeCellAreasBySet(section);
    (void)hydraulics::EncodeTape4Section(*study, number, false);
    fuzz::Calibrate(*study, section);
  }
  (void)hydraulics::EncodeTape3(*study);
  fuzz::DrawPlots(*study);
  return 0;
}
