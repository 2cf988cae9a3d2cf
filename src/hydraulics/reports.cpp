/*
 * Asks what a table or report should contain, compiles it as lines of text and hands them to a
 * report dialogue. The public functions set up the dialogue and give RunReportDialog a callback,
 * which puts the remaining questions and builds the lines. A callback that returns nothing means
 * that the user backed out or that required levels are lacking. Velocity and VAF tables calibrate
 * each cross-section afresh, whereas the water levels come from app.Table, which the hydraulic
 * reports may replace.
 */
#include "hydraulics/reports.h"

#include "hydraulics/editors/stage_editor.h"
#include "hydraulics/lib/velocity_tables.h"
#include "hydraulics/lib/wsl_file.h"
#include "hydraulics/lib/wsl_table_report.h"
#include "toolkit/lowlevel/console.h"
#include "toolkit/lowlevel/input.h"
#include "toolkit/lowlevel/text_screen.h"
#include "toolkit/text/numbers.h"
#include "toolkit/ui/choosers.h"
#include "toolkit/ui/report_dialog.h"

namespace vardune::hydraulics {
namespace {

using SectionNumbers = std::vector<int>;

// `code` is "WSL", "VEL" or "VAF".
ReportDialog TableDialog(const std::string& code, const std::string& long_name) {
  // The code goes into the file name and the messages alike: "VEL" gives VEL.TXT and "SAVE VEL
  // table file:".
  return {.Naming = {.DefaultName = code + ".TXT",
                     .Label = " " + long_name + " table file: ",
                     .PathTitle = " SAVE " + code + " table file: "},
          .SavingText = "Please wait, saving " + code + " Table file: ",
          .FileError = {code + "table file error!", 12, 0, Tone{200, 2}}};
}

// The empty third line sets the titles off from the table that follows.
Lines TableTitles(const HeaderRecord& header) {
  return {TrimText(header.Title1), TrimText(header.Title2), ""};
}

// Waits for Esc or one of the keys.
KeyCode AskForKey(const Ui& ui, Notice question, std::string_view keys) {
  question.Style = NoticeStyle::kInfo;
  while (true) {
    // The pressed key is raised to upper case before it is compared, so `keys` must hold capitals.
    // Other keys bring the question up again.
    const KeyCode pressed = key::Upper(ShowNotice(ui, question));
    if (pressed == key::kEsc) return pressed;
    for (const char each : keys) {
      if (pressed == each) return pressed;
    }
  }
}

// Gives numbers that count from 1, or nothing after Esc.
std::optional<SectionNumbers> AskSections(const Morlex& app) {
  while (true) {
    const KeyCode pressed =
        AskForKey(app.Ui, {"Choose <S>ingle cross-section or <A>ll cross-sections", 7}, "SA");
    if (pressed == key::kEsc) return std::nullopt;
    if (pressed == 'A') return AllSectionNumbers(app.Data.Study);
    // Backing out of the list of sections leads back to the first question instead of ending the
    // dialogue.
    if (const auto number = SelectCrossSection(app.Ui, app.Data.Study))
      return SectionNumbers{*number};
  }
}

std::optional<VelocityTableOptions> AskVelocityOptions(const Ui& ui) {
  const Answer coefficients =
      AskNotice(ui, {"Include Cell ManN and Regression A&B tables in report, <Y>es or <N>o?",
                     9,
                     0,
                     {},
                     NoticeStyle::kInfo});
  // Only cancelling gives up here; any other answer but yes leaves the coefficient tables out.
  if (coefficients == Answer::kCancel) return std::nullopt;
  const KeyCode placement = AskForKey(
      ui,
      {"   Vels can be reported as Centered over verticals or as Offset (averaged with vel to "
       "right.)\xFE   Please choose <ENTER> or <C> for CENTERED or <O> for OFFSET...",
       11, 68},
      "CO\r");
  if (placement == key::kEsc) return std::nullopt;
  // Enter and C both mean centred, because only O is tested for.
  return VelocityTableOptions{placement == 'O', coefficients == Answer::kYes};
}

// Esc leaves out the cross-sections that are still to come.
void AppendSectionTables(const Morlex& app, const SectionNumbers& numbers, Lines& lines,
                         const std::function<Lines(int, const VelocityModel&)>& table_of) {
  const Study& study = app.Data.Study;
  MoveCursor(4, 1);
  ConsoleWrite("Processing XS");
  for (const int number : numbers) {
    ConsoleWrite(SpacedNumber(number));
    // The section is calibrated here, once, and the model handed on, so that the table function
    // needs no calibration of its own.
    AppendLines(lines,
                table_of(number, CalibrateCrossSection(study.Header, study.Section(number))));
    // Esc is looked at after a table has been added, so the report ends with a complete table and
    // holds at least one if there are any sections.
    if (EscapePressed()) return;
  }
}

Lines AskAndTabulateLevels(const Morlex& app) {
  // Unlike AskForKey this takes any key: whatever is not the given letter, Esc included, counts as
  // the other choice. Esc at both questions thus gives a table by flows with all WSLs.
  const auto answers = [&](const char* question, int row, KeyCode letter) {
    return key::Upper(ShowNotice(app.Ui, {question, row, 0, {}, NoticeStyle::kInfo})) == letter;
  };
  const bool by_section = answers(" Display WSL Table by <F>lows or <X>-sections ?", 6, 'X');
  const WslColumns columns = answers(" Show <A>ll WSLs or <C>hosen WSL method?", 7, 'C')
                                 ? WslColumns::kChosenMethod
                                 : WslColumns::kWithLevels;
  const Study& study = app.Data.Study;
  constexpr std::string_view kMask = "#######.##";
  Lines lines = TableTitles(study.Header);
  AppendLines(lines,
              by_section
                  ? WslTablesBySection(study, app.Table,
                                       {WaterLevelsRule(14, 8), kSectionTableHeadings, kMask, true},
                                       columns)
                  : WslTablesByFlow(study, app.Table,
                                    {WaterLevelsRule(23, 16), kFlowTableHeadings, kMask}, columns));
  return lines;
}

// The levels are checked last, because it takes the chosen sections to know which ones are needed.
std::optional<Lines> AskAndTabulateVelocities(Morlex& app) {
  const std::optional<SectionNumbers> numbers = AskSections(app);
  if (!numbers) return std::nullopt;
  const std::optional<VelocityTableOptions> options = AskVelocityOptions(app.Ui);
  // The order matters: if the user cancelled the options, RequireLevels is not called.
  if (!options || !RequireLevels(app, *numbers)) return std::nullopt;

  const Study& study = app.Data.Study;
  Lines lines = TableTitles(study.Header);
  AppendLines(lines, VelocityTableHead(study, *numbers));
  AppendSectionTables(app, *numbers, lines, [&](int number, const VelocityModel& model) {
    return VelocityTable(study, number, model, *options);
  });
  return lines;
}

// Follows the same path as the velocity tables, but has no layout options to ask for.
std::optional<Lines> AskAndTabulateVafs(Morlex& app) {
  const std::optional<SectionNumbers> numbers = AskSections(app);
  if (!numbers || !RequireLevels(app, *numbers)) return std::nullopt;

  Lines lines = TableTitles(app.Data.Study.Header);
  AppendSectionTables(app, *numbers, lines, [&](int number, const VelocityModel& model) {
    // The warning comes once for each section concerned, before its table, and the table is still
    // made.
    if (model.SteepVertical != 0) {
      ShowNotice(app.Ui, {"   WARNING: One or more Vel Regression BETA slope(s) > 3.0 at XS " +
                              TrimText(model.Section.SectionName) + "   Hit key...",
                          12, 60, Tone{100, 2}});
    }
    return VafTable(app.Data.Study, number, model);
  });
  return lines;
}

Lines CompileReport(Morlex& app, HydraulicReport report) {
  // For this report app.Table is replaced by what the WSL file holds, and it stays so after the
  // report. For the others the flows are recalculated first. Either step must come before the
  // sections are tabulated from app.Table.
  if (report == HydraulicReport::kCalibrationFlows) {
    app.Table = ReadWslFile(app.Data).Table;
  } else {
    ClearScreen();
    RecalcFlowsAndSaveStages(app.Ui, app.Data, app.Table);
    // Clears away whatever the recalculation left on the screen, so that the progress line starts
    // on an empty one.
    ClearScreen();
  }
  Lines lines = HydraulicReportHead(report, app.Data);
  MoveCursor(4, 1);
  ConsoleWrite("Processing XS #", app.Ui.Colors.FieldColor);
  // This loop does not look for Esc, so the report covers all cross-sections.
  for (const int number : AllSectionNumbers(app.Data.Study)) {
    ConsoleWrite(SpacedNumber(number), app.Ui.Colors.FieldColor);
    AppendLines(lines, HydraulicReportSection(report, app.Data.Study, app.Table, number));
  }
  return lines;
}

// Both pointers refer to string literals, which live as long as the program, so the struct can be
// copied freely.
struct ReportName {
  const char* Title;
  const char* File;
};

ReportName NameOf(HydraulicReport report) {
  switch (report) {
    case HydraulicReport::kCalibrationSets:
      return {"Given Stage/Flow Hydraulic Information Report", "HY-CAL.TXT"};
    case HydraulicReport::kCalibrationFlows:
      return {"CalFlow/CalcWSL Hydraulic Information Report", "HY-FLOW.TXT"};
    // A report added to the enumeration lands here and gets the title and file name of the setup
    // summary until it has a case of its own.
    default:
      return {"Calibrations Setup Summary Report", "CAL-SUMM.TXT"};
  }
}

}  // namespace

// Without flows it stops before any file name is asked for.
void WriteWslTable(Morlex& app) {
  ShowReportTitle(app.Ui, "Create/View WSL Table File:");
  if (!RequireFlows(app)) return;
  ReportDialog dialog = TableDialog("WSL", "WSL");
  dialog.Naming.Choices = {" <O>verwrite it, <L>ook at it, <N>ew filename, <ESC> abort ", 6, 0,
                           Tone{200, 2}};
  dialog.Naming.Invalid.Row = 16;
  dialog.Naming.Invalid.Beep = {200, 2};
  dialog.SavingRow = 4;
  // The lines do not depend on the file name, so the callback ignores it. This one has no way to
  // back out: it returns a table whatever is answered.
  RunReportDialog(app.Ui, dialog, [&](const std::string&) { return AskAndTabulateLevels(app); });
}

void WriteVelocityTable(Morlex& app) {
  ShowReportTitle(app.Ui, "Create/View VELOCITY table file:");
  if (!RequireFlows(app)) return;
  // An empty result, from Esc or missing levels, is passed on to the dialogue as it is.
  RunReportDialog(app.Ui, TableDialog("VEL", "VELOCITY"),
                  [&](const std::string&) { return AskAndTabulateVelocities(app); });
}

void WriteVafTable(Morlex& app) {
  ShowReportTitle(app.Ui, "Create/View VAF table file:");
  if (!RequireFlows(app)) return;
  RunReportDialog(app.Ui, TableDialog("VAF", "VAF"),
                  [&](const std::string&) { return AskAndTabulateVafs(app); });
}

void WriteHydraulicReports(Morlex& app, HydraulicReport report) {
  const ReportName name = NameOf(report);
  ShowReportTitle(app.Ui, name.Title, 78);
  ReportDialog dialog{.Naming = {name.File}};
  // One assignment gives file errors and printer errors the same beep.
  dialog.FileError.Beep = dialog.Review.PrintError.Beep = {300, 1};
  RunReportDialog(app.Ui, dialog, [&](const std::string&) { return CompileReport(app, report); });
}

}  // namespace vardune::hydraulics
