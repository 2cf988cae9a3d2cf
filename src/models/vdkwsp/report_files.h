// The files that VDKWSP writes for the user to read.
#pragma once

#include <optional>
#include <string>

#include "models/common/model_app.h"
#include "toolkit/ui/report_dialog.h"

namespace vardune::models::vdkwsp {

// The path for a new report. Nothing when the user gave up, or only looked at the old one.
std::optional<std::string> ChooseBackwaterReport(const Ui& ui, const std::string& default_name,
                                                 const std::string& label);

// Saves the report, shows it and offers to print it.
void PublishBackwaterReport(const Ui& ui, const std::string& path, const Lines& lines);

void WriteWslTable(const ModelApp& app);

}  // namespace vardune::models::vdkwsp
