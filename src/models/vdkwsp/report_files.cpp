/*
 * Takes the user through choosing, saving and viewing report files. A step-backwater report takes
 * two calls: the first yields a path, the caller makes the lines, and the second saves and shows
 * them. The table of water levels does it all in one call, asking for its layout first and
 * building its lines inside the report dialog.
 */
#include "models/vdkwsp/report_files.h"

#include "hydraulics/lib/wsl_table_report.h"
#include "models/common/model_dialogs.h"

namespace vardune::models::vdkwsp {
namespace {

using hydraulics::WaterLevelsRule;
using hydraulics::WslColumns;

void Review(const Ui& ui, const std::string& path) {
  ReviewReport(ui, path,
               {.PrintError = {" ERROR printing " + path + " ", 8},
                .GoesOnAfterPrintError = true,
                .Feed = FormFeed::kNo});
}

// Both layouts head the same seven levels in the same order, so a change to one list of headings
// has to be made in the other. They differ in rule widths and number picture.
Lines Tables(const ModelApp& app, bool by_section, WslColumns columns) {
  const Study& study = app.Data.Study;
  if (by_section) {
    return WslTablesBySection(study, app.Levels,
                              {WaterLevelsRule(14, 10),
                               {"     CalStage", "  Log/log Reg", "     ChanConv", "   CC Regress",
                                "    Step-Bakw", " S-Bw Regress", "       Direct"},
                               "#######.###"},
                              columns);
  }
  return WslTablesByFlow(study, app.Levels,
                         {WaterLevelsRule(23, 16),
                          {" CalStage    ", "Log/Log Reg  ", "Chan Conv    ", "CC Regress   ",
                           "Step-Back    ", "S-B Regress  ", "    Direct    "},
                          "########.##"},
                         columns);
}

}  // namespace

std::optional<std::string> ChooseBackwaterReport(const Ui& ui, const std::string& default_name,
                                                 const std::string& label) {
  const std::optional<ReportFile> file = ChooseReportFile(
      ui, ModelReportNaming(default_name, label, " SAVE Step-Backwater Report file: "));
  if (!file) return std::nullopt;
  if (!file->LookOnly) return file->Path;
  // An old report that is only looked at is shown here, and the caller then gets nothing, just as
  // after a cancel, so it does not go on to make a new one.
  Review(ui, file->Path);
  return std::nullopt;
}

void PublishBackwaterReport(const Ui& ui, const std::string& path, const Lines& lines) {
  // A report that could not be saved is not shown.
  if (SaveReport(ui, {.SavingRow = kScreenRows}, path, lines)) Review(ui, path);
}

void WriteWslTable(const ModelApp& app) {
  const Ui& ui = app.Ui;
  const HeaderRecord& header = app.Data.Study.Header;
  if (!BeginWslTable(ui, header, "Create/View Step-Backwater WSL Table File:")) return;
  const bool by_section =
      AnswersWith(ui, 'X', " Display Step-Backwater WSL Table by <F>lows or <X>-sections ?", 6);
  const WslColumns columns =
      AnswersWith(ui, 'S', " Show <A>ll WSLs or <S>tep-Backwater WSLs only?", 7)
          ? WslColumns::kBackwaterOnly
          : WslColumns::kWithLevels;
  const ReportDialog dialog = WslTableDialog("SB-WSL.TXT", " SAVE Step-Backwater WSL table file: ",
                                             "Please wait, saving S-B WSL Table file: ");
  RunReportDialog(ui, dialog, [&](const std::string&) {
    Lines lines = Tables(app, by_section, columns);
    // The heading goes in front of the finished tables: data file, time, a blank line, both titles
    // and another blank line.
    lines.insert(lines.begin(), {"DATAFILE: " + app.Data.DataFileName, DateTimeStamp(), "",
                                 TrimText(header.Title1), TrimText(header.Title2), ""});
    return lines;
  });
}

}  // namespace vardune::models::vdkwsp
