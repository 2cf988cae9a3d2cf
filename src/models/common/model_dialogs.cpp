/*
 * Fills in the notices, rows and labels of the report dialogues and asks the short questions
 * around them, so that a caller passes in just what differs, such as names, titles and saving
 * text.
 */
#include "models/common/model_dialogs.h"

#include <utility>

#include "toolkit/text/numbers.h"
#include "toolkit/ui/data_file_screens.h"

namespace vardune::models {

ReportNaming ModelReportNaming(std::string default_name, std::string label,
                               std::string path_title) {
  return {
      .DefaultName = std::move(default_name),
      .Label = std::move(label),
      .PathTitle = std::move(path_title),
      .Choices = {" <O>verwrite it, <L>ook at it, <N>ew filename, <ESC> abort ", 6, 0, {200, 2}},
      .Invalid = {" is not a valid filename. Hit key.", 16, 0, {200, 2}}};
}

ReportDialog WslTableDialog(std::string default_name, std::string path_title,
                            std::string saving_text) {
  return {.Naming = ModelReportNaming(std::move(default_name),
                                      " WSL table file: ", std::move(path_title)),
          .SavingText = std::move(saving_text),
          .SavingRow = 4,
          .FileError = {"WSLtable file error!", 12, 0, {200, 2}},
          .Review = {.PrintError = {" Printing Error! ", 12, 0, {200, 2}}}};
}

bool BeginWslTable(const Ui& ui, const HeaderRecord& header, std::string_view title) {
  // The title comes first, so that a message about missing flows appears on a titled screen.
  ShowReportTitle(ui, title);
  return RequireCalibrationFlows(ui, header);
}

bool AnswersWith(const Ui& ui, char letter, const std::string& question, int row) {
  // Upper is applied to the key but not to `letter`, which must therefore be a capital: 'Y'
  // matches y and Y, while 'y' would match neither. Another key counts as no.
  return key::Upper(ShowNotice(ui, {question, row, 0, {}, NoticeStyle::kInfo})) == letter;
}

KeyCode ShowModelHelp(const Ui& ui, std::span<const HelpBox> table, int topic) {
  const std::string missing = "No help for choice" + NumberText(topic);
  return ShowHelpBox(table, topic, {0, missing, 7, 40}, InfoColors(ui));
}

}  // namespace vardune::models
