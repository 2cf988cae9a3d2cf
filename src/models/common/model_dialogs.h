// The wording that the model programs share in their report dialogues and their help.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "toolkit/data/study.h"
#include "toolkit/ui/help_boxes.h"
#include "toolkit/ui/report_dialog.h"

namespace vardune::models {

ReportNaming ModelReportNaming(std::string default_name, std::string label, std::string path_title);
ReportDialog WslTableDialog(std::string default_name, std::string path_title,
                            std::string saving_text);

// Shows the title of a WSL table's screen. False, after a message, when the study has no flows.
bool BeginWslTable(const Ui& ui, const HeaderRecord& header, std::string_view title);

// Whether the user answers the question with this letter, in either case.
bool AnswersWith(const Ui& ui, char letter, const std::string& question, int row);

// The topic's box, or one that says "No help for choice" with its number.
KeyCode ShowModelHelp(const Ui& ui, std::span<const HelpBox> table, int topic);

constexpr std::string_view kNoGraphHelp = "No help text for this item. Tell programmer.";

}  // namespace vardune::models
