/*
 * Builds each report as a list of lines inside a callback given to RunReportDialog, which looks
 * after naming, showing and printing. WriteReport sends four of its five items through
 * ReportOnFlows, which recalculates the flows before the body is made; the section data report
 * asks its questions first and leaves the flows alone. The velocity summary has its own entry,
 * since it cannot go on without a meter table. They share the study in FieldData, and recounted
 * velocities and filled-in levels are written into it, so making a report can raise ChangedFlag.
 */
#include "fielddata/reports.h"

#include <utility>

#include "fielddata/lib/calibration_reports.h"
#include "fielddata/lib/meter_velocities.h"
#include "fielddata/lib/problem_report.h"
#include "fielddata/lib/section_data_report.h"
#include "fielddata/lib/velocity_report.h"
#include "fielddata/lib/wetted_geometry.h"
#include "fielddata/meter_loading.h"
#include "hydraulics/editors/stage_editor.h"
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

// A study of 12 sections gives {1, 12}. One without sections gives {1, 0}, over which the loops
// here run not at all.
SectionRange AllSections(const Study& study) { return {1, study.CrossSectionCount()}; }

// Used by the flow reports and the section data report. VelocitySummaryReport sets up its own
// dialog, with other widths and KeepsTypedName.
ReportDialog DialogFor(const char* default_name) {
  ReportDialog dialog{.Naming = {default_name}};
  dialog.Naming.Invalid = {" is not a valid filename.", 10, 64, {200, 1}};
  dialog.FileError.Width = 44;
  dialog.Review.PrintError.Width = 44;
  return dialog;
}

// Writes the numbers of the whole range in one go, before the caller starts its work: the list
// shows what is to be processed, not how far it has come.
void ShowProgress(const Ui& ui, SectionRange range) {
  MoveCursor(4, 1);
  ConsoleWrite("Processing XS #", ui.Colors.FieldColor);
  for (int number = range.First; number <= range.Last; ++number) ConsoleWrite(SpacedNumber(number));
}

// For the reports that go through the velocity sets.
void RecountSections(CommonDataSet& data, SectionRange range) {
  for (int number = range.First; number <= range.Last; ++number) {
    // The flag is raised here but not cleared, so a change noted earlier survives a range in which
    // no section changes.
    if (RecountMeasuredVelocities(LoadSectionPoints(data, number))) data.ChangedFlag = true;
  }
}

Lines RuledHead(const CommonDataSet& data) {
  Lines lines = ReportHead(data);
  lines.push_back(PageRule());
  return lines;
}

// Body is a plain function pointer, so a lambda with captures does not fit. It gets the study as
// const: whatever a body needs brought up to date must be settled before it is called.
struct FlowReport {
  const char* Title;
  const char* DefaultName;
  Lines (*Body)(const Study&);
  bool ListsVelocitySets = false;
};

void ReportOnFlows(FieldData& app, const FlowReport& report) {
  ShowReportTitle(app.Ui, report.Title);
  RunReportDialog(app.Ui, DialogFor(report.DefaultName), [&](const std::string&) {
    ClearScreen();
    // Has to run before the body is built, because the body reads the study that this updates.
    hydraulics::RecalcFlowsOfStudy(app.Ui, app.Data);
    ClearScreen();
    const SectionRange all = AllSections(app.Data.Study);
    ShowProgress(app.Ui, all);
    if (report.ListsVelocitySets) RecountSections(app.Data, all);
    Lines lines = RuledHead(app.Data);
    AppendLines(lines, report.Body(app.Data.Study));
    return lines;
  });
}

// Any key other than S, A or Esc asks again, and so does leaving the section list without a
// choice; only Esc here gives up. Choosing section 7 gives {7, 7}.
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
  ShowProgress(app.Ui, range);
  RecountSections(app.Data, range);
  const Study& study = app.Data.Study;
  // Stays empty both when no readings are wanted and when the meter file cannot be read. In the
  // second case the listing is still made, with an empty table passed on.
  std::optional<MeterTable> meters;
  if (with_readings) {
    // Comes before MeterFilePath, which works from the header: `study` is a reference into
    // app.Data, so a name set by this call is seen there.
    DefaultMeterFileName(app.Data);
    if (const auto read = ReadMeterFile(MeterFilePath(study.Header))) meters = *read;
  }
  Lines lines = RuledHead(app.Data);
  for (int number = range.First; number <= range.Last; ++number) {
    // Sections are numbered from 1 but Raw is indexed from 0: section 5 takes Raw[4]. The index is
    // not checked, so Raw must have an entry for every section in the range.
    AppendLines(lines, with_readings ? SectionDataReport(study, number, app.Raw[number - 1], meters)
                                     : SectionDataReport(study, number));
  }
  return lines;
}

void FillMissingWsls(CommonDataSet& data) {
  for (CrossSectionRecord& section : data.Study.Sections) {
    for (const int set_number : VelocitySetNumbers(section)) {
      const float level = LevelOfSet(section, set_number - 1);
      // std::exchange stores the level and returns the old one, so filling and comparing are one
      // step. A set at 0 whose level comes out as 101.5 gets 101.5 and raises the flag; a set
      // already at its level changes nothing.
      if (std::exchange(section.SetWsl[set_number - 1], level) != level) data.ChangedFlag = true;
    }
  }
}

// Both questions come before the dialog, so cancelling either one leaves before a file name is
// asked for.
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

}  // namespace

// Each case returns, so none falls into the next. Without a default label the compiler can warn
// when a new ReportItem has no case.
void WriteReport(FieldData& app, ReportItem item) {
  switch (item) {
    case ReportItem::kProblemCheck:
      return ReportOnFlows(app, {.Title = "Problem Check Report",
                                 .DefaultName = "PROBLEM.TXT",
                                 .Body = ProblemCheckReport,
                                 .ListsVelocitySets = true});
    case ReportItem::kSectionData:
      return ReportSectionData(app);
    case ReportItem::kCalibrations:
      return ReportOnFlows(app, {"Calibrations Report", "CALIB.TXT", CalibrationsReport});
    case ReportItem::kHydraulicInformation:
      return ReportOnFlows(
          app, {"Hydraulic Information Report", "HY-INFO.TXT", HydraulicInformationReport});
    case ReportItem::kSummaryDischarge:
      return ReportOnFlows(app,
                           {"Summary Discharge Report", "SUMMARY.TXT", SummaryDischargeReport});
  }
}

void VelocitySummaryReport(FieldData& app) {
  ShowReportTitle(app.Ui, "Calculated Vel Summary Report", 79);
  const std::optional<MeterTable> meters = LoadMeterFile(app.Ui, app.Data);
  if (!meters) return;

  ReportDialog dialog{.Naming = {.DefaultName = "VELSUMM.TXT",
                                 .Invalid = {" is not a valid filename. ", 10, 60},
                                 .KeepsTypedName = true}};
  dialog.FileError.Width = 34;
  // Copied after the width is set, so that both messages get 34.
  dialog.Review.PrintError = dialog.FileError;
  RunReportDialog(app.Ui, dialog, [&](const std::string&) {
    const SectionRange all = AllSections(app.Data.Study);
    ShowProgress(app.Ui, all);
    RecountSections(app.Data, all);
    // The recount and this fill must both come before SummariseVelocities, which reads the study
    // they change.
    FillMissingWsls(app.Data);
    const VelocitySummary summary = SummariseVelocities(app.Data.Study, app.Raw, *meters);
    // The message does not stop the report: the summary's lines are returned all the same.
    if (summary.FormulaError) ShowFormulaError(app.Ui);
    Lines lines = ReportHead(app.Data);
    AppendLines(lines, summary.Body);
    return lines;
  });
}

}  // namespace vardune::fielddata
