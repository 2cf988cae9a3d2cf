/*
 * Replaces, reports or erases the habitat table in the setup. Both import dialogues read the
 * chosen file completely before they touch the table, so a cancel or a failed read leaves the
 * earlier data in place. A new table, even the empty one that erases, goes in through
 * AdoptWuaTable, which keeps the flags in step with it.
 */
#include "flowseries/wua_commands.h"

#include "flowseries/dialog_parts.h"
#include "flowseries/lib/reports.h"
#include "flowseries/lib/wua_table.h"
#include "platform/disk/files.h"

namespace vardune::flowseries {
namespace {

// The ready flag follows from the table, so one without curve sets counts as no data. The active
// curve set is settled after the table is stored, because it has to suit the new one.
void AdoptWuaTable(TimeSeries& app, const WuaDataBlock& table) {
  app.Setup.Wua = table;
  app.Setup.WuaReadyFlag = !table.CurveSets.empty();
  SettleActiveCurveSet(app.Setup);
  app.MarkChanged();
}

}  // namespace

void LoadZepDialog(TimeSeries& app) {
  ShowIntroduction(app.Ui, "Load .ZEP Data File:",
                   {"   Enter Path and then select .ZEP file to load.",
                    "   The ZEP file contains Species Criteria (Curve Set) information,",
                    "Flows and Weighted Usable Areas from a production run in PELDOR."});
  const auto path = ChooseImportFile(
      app.Ui, app.LastZep, "Enter path to ZEP file:", " Choose .ZEP file to Load:", AskMask::kNo);
  if (!path) return;
  const Result<WuaDataBlock> table = ReadZepFile(*path);
  if (!table) {
    // Without a word the user would go on with the habitat data that were loaded before.
    ShowNotice(app.Ui, {" ERROR loading .ZEP file! ", 6});
    return;
  }
  BindAliases(*path);  // The setup holds the name from now on.
  app.Setup.WuaSourceFileName = *path;
  AdoptWuaTable(app, *table);
}

void LoadZhaqfDialog(TimeSeries& app) {
  ShowIntroduction(
      app.Ui, "Load PHABSIM ZHAQF ASCII file of WUA data:",
      {"   Enter Path and then select file to load.",
       "   The ZHAQF file (also known as a TAPE8 file) contains Species Criteria",
       "information, Flows and Weighted Usable Areas from a production run in PHABSIM."});
  const auto path = ChooseImportFile(app.Ui, app.LastZhaqf,
                                     "Enter path to ZHAQF file:", " Choose ZHA file to Load:");
  if (!path) return;
  const Result<ZhaqfTable> taken = ReadZhaqfFile(*path);
  if (!taken) {
    ShowNotice(app.Ui, {" ERROR loading PHABSIM ZHAQF ASCII file! ", 6});
    return;
  }
  const std::string left_out = LeftOutText(*taken);
  // Entries left out are no failure: the user is told of them, and the rest of the table is still
  // adopted.
  if (!left_out.empty()) ShowNotice(app.Ui, {left_out, 6, 64, {}, NoticeStyle::kInfo});
  AdoptWuaTable(app, taken->Table);
}

void ReportZepInfo(const TimeSeries& app) {
  ShowReportTitle(app.Ui, "ZEP Information Report", Count(ReportRule()), '-');
  // The report is built from the setup when the dialogue calls for it; the argument it passes is
  // not used.
  RunReportDialog(app.Ui, QuentalReportDialog("!ZEP-RPT.TXT", " SAVE ZEP Report file: "),
                  [&](const std::string&) { return WuaReport(app.Setup); });
}

void EraseCurveSetData(TimeSeries& app) {
  if (Confirm(app.Ui, " Erase all Curve Set Gross and WUA area data, <Y>es or <N>o? ")) {
    // An empty table clears the ready flag, so the habitat graph refuses to start until data are
    // loaded again.
    AdoptWuaTable(app, {});
  }
}

}  // namespace vardune::flowseries
