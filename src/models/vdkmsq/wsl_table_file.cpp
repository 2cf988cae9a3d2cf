/*
 * Asks how the water surface levels are to be laid out, builds the whole table in memory and then
 * hands it to the report dialog.
 */
#include "models/vdkmsq/wsl_table_file.h"

#include "hydraulics/lib/wsl_table_report.h"
#include "models/common/model_dialogs.h"

namespace vardune::models::vdkmsq {

void WriteWslTable(const ModelApp& app) {
  using hydraulics::WslColumns;
  const Study& study = app.Data.Study;
  if (!BeginWslTable(app.Ui, study.Header, "Create/View WSL Table File:")) return;
  // Without an X here the tables go by flow.
  const bool by_section =
      AnswersWith(app.Ui, 'X', " Display WSL Table by <F>lows or <X>-sections ?", 6);
  const std::string rule = Repeat(kRuleCharacter, 14);
  Lines lines =
      by_section
          ? WslTablesBySection(study, app.Levels,
                               {rule, hydraulics::kSectionTableHeadings, "#######.##", true},
                               WslColumns::kWithLevels)
          : WslTablesByFlow(study, app.Levels, {rule, hydraulics::kFlowTableHeadings, "######.##"},
                            WslColumns::kWithLevelsAtAnyFlow);
  // The titles are added after the layout is built, so both layouts share them. With the blank
  // line they push the first table line down to fourth place.
  lines.insert(lines.begin(), {TrimText(study.Header.Title1), TrimText(study.Header.Title2), ""});
  // The text is complete before the dialog opens, so the callback ignores the file name and
  // returns a copy of the same lines at each call.
  RunReportDialog(
      app.Ui,
      WslTableDialog("WSL.TXT", " SAVE WSL table file: ", "Please wait, saving WSL Table file: "),
      [&](const std::string&) { return lines; });
}

}  // namespace vardune::models::vdkmsq
