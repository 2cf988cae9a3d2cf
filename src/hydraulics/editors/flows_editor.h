// The editor of the calibration flows, which MORLEX and VDKWSP each word in their own way.
#pragma once

#include <optional>
#include <string>

#include "hydraulics/lib/wsl_table.h"
#include "toolkit/data/data_set.h"
#include "toolkit/ui/notice.h"
#include "toolkit/ui/number_list.h"

namespace vardune::hydraulics {

struct FlowsEditorStyle {
  std::string Title;
  std::string Instruction;  // The first of the three lines under the title.
  std::string CountLabel;
  std::string Mask;
  int VisibleRows = 16;
  vardune::OnlyEntry OnlyEntry = vardune::OnlyEntry::kKept;
  vardune::LastZero LastZero = vardune::LastZero::kStays;
  Notice Help;
  Notice NoDefaults;
  std::optional<float> FallbackFlow;  // Offered after NoDefaults; without one the editor ends.
  Notice Saved;
};

// A study without flows starts from the default ones. Nothing changes before the user saves, and
// then it is AdoptCalibrationFlows.
void EditCalibrationFlows(Ui& ui, CommonDataSet& data, WslTable& table,
                          const FlowsEditorStyle& style);

}  // namespace vardune::hydraulics
