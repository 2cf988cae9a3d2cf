// What QUENTAL holds while it runs.
#pragma once

#include <string>

#include "flowseries/lib/setup.h"
#include "habitat/lib/wua_result_file.h"
#include "toolkit/text/paths.h"
#include "toolkit/ui/ui.h"

namespace vardune::flowseries {

// Where an import last found its file. An empty path stands for the data path.
struct ImportPlace {
  std::string Mask;
  std::string Path;
};

struct TimeSeries {
  vardune::Ui Ui;
  SeriesSetup Setup = NewSetup();
  std::string SetupFileName;  // Empty while the set-up has no file.
  bool SetupChangedFlag = false;

  ImportPlace LastUsgs{"*.TAB"};
  ImportPlace LastAscii{"*.*"};
  ImportPlace LastZep{ExtensionMask(habitat::kWuaResultExtension)};
  ImportPlace LastZhaqf{"*.ZHA"};
  std::string LastReportName = "TSRESULT.TXT";
  std::string LastMatrixName = "TSMATRIX.TXT";

  // For every edit on which the durations depend.
  void MarkChanged() {
    SetupChangedFlag = true;
    Setup.ProcessedFlag = false;
  }
};

}  // namespace vardune::flowseries
