#include "fielddata/reports.h"

#include "fielddata/lib/calibration_reports.h"
#include "fielddata/lib/problem_report.h"
#include "fielddata/lib/report_parts.h"
#include "fielddata/lib/section_data_report.h"
#include "fielddata/lib/velocity_report.h"
#include "fielddata/meter_loading.h"
#include "fielddata/stage_sheet/stage_discharge_worksheet.h"
#include "toolkit/data/derived_values.h"
#include "toolkit/data/report_head.h"
#include "toolkit/lowlevel/console.h"
#include "toolkit/text/numbers.h"
#include "toolkit/ui/choosers.h"
#include "toolkit/ui/data_file_screens.h"
#include "toolkit/ui/report_dialog.h"

namespace vardune::fielddata {
namespace {

// Cross-section numbers, both included.
struct SectionRange {
  int First;
  int Last;
};

SectionRange AllSections(const Study& study) { return {1, study.CrossSectionCount()}; }

ReportDialog DialogFor(const char* default_name) {
  ReportDialog dialog{.Naming = {default_name}};
  dialog.Naming.Invalid = {" is not a valid filename.", 10, 64, {200, 1}};
  dialog.FileError.Width = 44;
  dialog.Review.PrintError.Width = 44;
  return dialog;
}

// Fills in the extremes and the velocity-set counts on which the reports rely.
void PrepareSections(FieldData& app, SectionRange range) {
  MoveCursor(4, 1);
  ConsoleWrite("Processing XS #", app.Ui.Colors.FieldColor);
  for (int number = range.First; number <= range.Last; ++number) {
    ConsoleWrite(SpacedNumber(number));
    if (RecountVelocitySets(LoadSectionPoints(app.Data, number))) app.Data.ChangedFlag = true;
  }
}

Lines RuledHead(const CommonDataSet& data) {
  Lines lines = ReportHead(data);
  lines.push_back(ReportRule());
  return lines;
}

void ReportOnFlows(FieldData& app, std::string_view title, const char* default_name,
                   Lines (*body)(const Study&)) {
  ShowReportTitle(app.Ui, title);
  RunReportDialog(app.Ui, DialogFor(default_name), [&](const std::string&) {
    ClearScreen();
    RecalcAllFlows(app.Ui, app.Data);
    ClearScreen();
    PrepareSections(app, AllSections(app.Data.Study));
    Lines lines = RuledHead(app.Data);
    AppendLines(lines, body(app.Data.Study));
    return lines;
  });
}

std::optional<SectionRange> AskSectionRange(const Ui& ui, const Study& study) {
  while (true) {
    const KeyCode choice = key::Upper(MessageBox(
        " Choose <S>ingle cross-section or <A>ll cross-sections ", 7, 55, InfoColors(ui)));
    if (choice == key::kEsc) return std::nullopt;
    if (choice == 'A') return AllSections(study);
    if (choice != 'S') continue;
    if (const auto number = SelectCrossSection(ui, study)) return SectionRange{*number, *number};
  }
}

Lines SectionListing(FieldData& app, SectionRange range, bool with_readings) {
  PrepareSections(app, range);
  const Study& study = app.Data.Study;
  std::optional<MeterTable> meters;
  if (with_readings) {
    DefaultMeterFileName(app.Data);
    if (const auto read = ReadMeterFile(MeterFilePath(study.Header))) meters = *read;
  }
  Lines lines = RuledHead(app.Data);
  for (int number = range.First; number <= range.Last; ++number) {
    AppendLines(lines, with_readings ? SectionDataReport(study, number, app.Raw[number - 1], meters)
                                     : SectionDataReport(study, number));
  }
  return lines;
}

void FillMissingWsls(CommonDataSet& data) {
  for (CrossSectionRecord& section : data.Study.Sections) {
    for (const int set_number : VelocitySetNumbers(section)) {
      const int set = set_number - 1;
      if (section.SetWsl[set] != 0 || section.CalStage[set] == 0) continue;
      section.SetWsl[set] = section.CalStage[set];
      data.ChangedFlag = true;
    }
  }
}

}  // namespace

void ReportProblems(FieldData& app) {
  ReportOnFlows(app, "Problem Check Report", "PROBLEM.TXT", ProblemCheckReport);
}

void ReportCalibrations(FieldData& app) {
  ReportOnFlows(app, "Calibrations Report", "CALIB.TXT", CalibrationsReport);
}

void ReportHydraulicInformation(FieldData& app) {
  ReportOnFlows(app, "Hydraulic Information Report", "HY-INFO.TXT", HydraulicInformationReport);
}

void ReportDischargeSummary(FieldData& app) {
  ReportOnFlows(app, "Summary Discharge Report", "SUMMARY.TXT", SummaryDischargeReport);
}

void ReportSectionData(FieldData& app) {
  ShowReportTitle(app.Ui, "Cross-section Data Report");
  const std::optional<SectionRange> range = AskSectionRange(app.Ui, app.Data.Study);
  if (!range) return;
  const Answer readings = YesNoBox(
      "   Would you like to include \"raw\" data (Rod, Depth, Revs, Time, etc.), <Y>es or <N>o?", 9,
      60, InfoColors(app.Ui));
  if (readings == Answer::kCancel) return;
  RunReportDialog(app.Ui, DialogFor("XSDATA.TXT"), [&](const std::string&) {
    return SectionListing(app, *range, readings == Answer::kYes);
  });
}

void VelocitySummaryReport(FieldData& app) {
  ShowReportTitle(app.Ui, "Calculated Vel Summary Report", 79);
  const std::optional<MeterTable> meters = LoadMeterFile(app.Ui, app.Data);
  if (!meters) return;

  ReportDialog dialog{.Naming = {.DefaultName = "VELSUMM.TXT",
                                 .Invalid = {" is not a valid filename. ", 10, 60},
                                 .KeepsTypedName = true}};
  dialog.FileError.Width = 34;
  dialog.Review.PrintError = dialog.FileError;
  RunReportDialog(app.Ui, dialog, [&](const std::string&) {
    PrepareSections(app, AllSections(app.Data.Study));
    FillMissingWsls(app.Data);
    const VelocitySummary summary = SummariseVelocities(app.Data.Study, app.Raw, *meters);
    if (summary.FormulaError) {
      ShowNotice(app.Ui, {" ERROR Calculating vel. Check Meter Formula. ", 8, 45});
    }
    Lines lines = ReportHead(app.Data);
    AppendLines(lines, summary.Body);
    return lines;
  });
}

}  // namespace vardune::fielddata
