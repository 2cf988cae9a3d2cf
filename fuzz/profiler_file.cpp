// A profiler export, however damaged, becomes a cross-section that can be written into a study,
// drawn as DOP2VDK plots it, and drawn twice over in VDK3D's views of the reach.
#include "fielddata/plots/cross_section_plot.h"
#include "fuzz/drawing.h"
#include "fuzz/fuzz_bytes.h"
#include "import/lib/adcp_section.h"
#include "import/vdk3d/reach_view.h"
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

  Ui ui = fuzz::GraphUi(Program::kDop2vdk);
  fielddata::SectionPlotPosition position;
  fuzz::Draw({'S', 'V', '1'}, [&] {
    fielddata::CrossSectionPlot(ui, study, position, fielddata::SectionPlotForm::kReduced);
  });
  study.Sections.push_back(study.Sections.front());
  study.Sections.back().UpstreamDistance = 100;
  ui.Owner = Program::kVdk3d;
  for (const import::ViewKind kind : {import::ViewKind::kRotatable, import::ViewKind::kStepped}) {
    fuzz::Draw({'+', 'X', 'S', 'L', '1'}, [&] { import::ShowReachView(ui, study, kind); });
  }
  return 0;
}
