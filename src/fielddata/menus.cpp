/*
 * Builds the menu bar as lists of captions paired with closures over one FieldData, which
 * therefore has to outlive the bar. Entries that work on a loaded survey go through NeedsFile and
 * those that replace it through AfterSaving. Menus and entries that another program shares take a
 * form holding the texts and callbacks that differ, and BuildMenus fills in those forms.
 * ResumePosition points back into the same lists by number, so the order of menus and entries,
 * separators included, is part of its contract.
 */
#include "fielddata/menus.h"

#include "fielddata/attribute_sheet/attributes_worksheet.h"
#include "fielddata/files/file_operations.h"
#include "fielddata/header_editors.h"
#include "fielddata/plots/long_profile_plot.h"
#include "fielddata/profile_worksheet.h"
#include "fielddata/reports.h"
#include "fielddata/section_names.h"
#include "fielddata/side_programs.h"
#include "fielddata/spreadsheet_export.h"
#include "fielddata/velocity_worksheet.h"
#include "hydraulics/editors/stage_editor.h"
#include "hydraulics/reach_sheet/reach_worksheet.h"
#include "toolkit/shell/common_entries.h"
#include "toolkit/shell/configuration.h"
#include "toolkit/shell/menu_bar.h"
#include "toolkit/ui/data_file_screens.h"
#include "toolkit/ui/screen.h"
#include "toolkit/ui/viewer.h"

namespace vardune::fielddata {
namespace {

// If NewSurvey returns false, nothing else happens. Otherwise the panel is drawn first, because
// the title and unit editors work on top of it.
void StartNewSurvey(FieldData& app, const FileMenuForm& form) {
  if (!NewSurvey(app, form.NewUnits())) return;
  ShowStatusPanel(app.Ui, form.Bar());
  EditTitleLines(app.Ui, app.Data);
  EditUnits(app.Ui, app.Data);
}

void RenameSurvey(FieldData& app) { SaveToNewDataFile(app.Ui, app.Data); }

void ExportSurvey(FieldData& app) { ExportSpreadsheet(app.Ui, app.Data); }

void PlotSections(FieldData& app) {
  CrossSectionPlot(app.Ui, app.Data.Study, app.PlotPosition);
  // CrossSectionPlot also returns early, on an empty study or without graphics, and the reset runs
  // on those paths too.
  ResetTextScreen(app.Ui);
}

// Gives the plot the same two editors that the Data menu opens. They work on app.Data, whose Study
// is the one being plotted.
void PlotReach(FieldData& app) {
  LongProfilePlot(app.Ui, app.Data.Study,
                  {[&] { hydraulics::EditStagesOfStudy(app.Ui, app.Data); },
                   [&] { hydraulics::EditReachInformation(app.Ui, app.Data); }});
  ResetTextScreen(app.Ui);
}

MenuEntry PlotEntry(FieldData& app) {
  const auto view = [&](ResumeCode code) {
    // The inner lambda runs long after view has returned, so it copies code. A reference would
    // point to a parameter that is gone.
    return NeedsFile(app, [code](FieldData& survey) { Start3dViewer(survey, code); });
  };
  return SubMenu("Plot data", {
                                  {"Graph XSEC and vel patterns", NeedsFile(app, PlotSections)},
                                  {"3-D graph", view(ResumeCode::kRotatableView)},
                                  {"Long profile graph", NeedsFile(app, PlotReach)},
                                  {"Velocity histogram", view(ResumeCode::kVelocityHistogram)},
                              });
}

// ui and data name members of app, not local copies, so the closures stay valid after this
// function returns for as long as app lives. A local copy captured the same way would dangle.
Menu DataMenu(FieldData& app) {
  Ui& ui = app.Ui;
  CommonDataSet& data = app.Data;
  // PlotEntry has to stay the eighth entry, counting separators, because ResumePosition opens the
  // menu there after a graph program.
  return {"Data  ",
          {
              {"Bottom Profile", NeedsFile(app, BottomProfileWorksheet)},
              {"Velocities", NeedsFile(app, VelocityWorksheet)},
              kSeparator,
              {"Stage/discharge",
               NeedsFile(ui, data, [&] { hydraulics::EditStagesOfStudy(ui, data); })},
              {"Attributes (Substrate/Cover)",
               NeedsFile(ui, data, [&] { AttributesWorksheet(ui, data); })},
              {"Weight/Distance/Slope",
               NeedsFile(ui, data, [&] { hydraulics::EditReachInformation(ui, data); })},
              kSeparator,
              PlotEntry(app),
          }};
}

Menu ReportMenu(FieldData& app) {
  const auto report = [&](ReportItem item) {
    // item is copied into the closure, since the parameter ends with the call that builds the
    // entry.
    return NeedsFile(app, [item](FieldData& survey) { WriteReport(survey, item); });
  };
  return {"Report",
          {
              {"Problem Check (Cal/Vel Sets)", report(ReportItem::kProblemCheck)},
              {"Bottom X/Y, & Attributes", report(ReportItem::kSectionData)},
              {"Calibration information", report(ReportItem::kCalibrations)},
              {"Hydraulic information", report(ReportItem::kHydraulicInformation)},
              {"Summary Discharge table", report(ReportItem::kSummaryDischarge)},
              {"Vel calculation table", NeedsFile(app, VelocitySummaryReport)},
              kSeparator,
              {"Export data to spreadsheet file", NeedsFile(app, ExportSurvey)},
          }};
}

Menu HelpMenu(const Ui& ui) {
  // topic is called while the menu is being built, so it may capture by reference. The names are
  // literals and live as long as the program.
  const auto topic = [&](const char* name) { return HelpTopic(ui, "TANBRIK.HLP", name); };
  return {"Help  ",
          {
              {"General", topic("General")},
              SubMenu("Menus", {{"File", topic("FileMenu")},
                                {"Data", topic("DataMenu")},
                                {"Edit", topic("EditMenu")},
                                {"Report", topic("ReportMenu")}}),
              {"Editing keys", topic("EditKeys")},
              {"Process outline", topic("Process")},
          }};
}

}  // namespace

Menu FileMenu(FieldData& app, const FileMenuForm& form) {
  // form is copied here and in start_new because the caller's form is a local of BuildMenus, gone
  // by the time an entry is chosen. app is captured by reference so that the closures change the
  // real survey.
  const auto load = [&app, form] { LoadSurvey(app, form.LoadTitle); };
  const auto start_new = [&app, form] { StartNewSurvey(app, form); };
  return {"File  ",
          {
              {"Load existing VDK data file", AfterSaving(app.Ui, app.Data, load)},
              {"New VDK data file", AfterSaving(app.Ui, app.Data, start_new)},
              {"Save to new VDK data filename", NeedsFile(app, RenameSurvey)},
              kSeparator,
              {form.ClearText, [&] { ClearSurvey(app); }},
              kSeparator,
              {"View any ASCII text file", [&] { ViewTextFileDialog(app.Ui); }},
          }};
}

Menu SetupMenu(FieldData& app, const SetupMenuForm& form) {
  // The units are read when the entry is chosen, not when the menu is built, so a change made
  // under "Units of measurement" is what gets written.
  const auto save = [&] { WriteConfig(app.Ui, app.Data.Study.Header.UnitsFlag); };
  return {"Setup ",
          {
              {form.PathText, form.ChangePath},
              kSeparator,
              ColorSchemeEntry(app.Ui),
              kSeparator,
              {form.SaveText, save},
          }};
}

// The units entry has no NeedsFile, so units can be set before a survey is loaded. order_editor is
// the caller's own way of changing the section order. It is moved into the fifth entry, the one
// ResumePosition names, and must not be used after that.
std::vector<MenuEntry> EditEntries(FieldData& app, std::function<void(FieldData&)> order_editor) {
  Ui& ui = app.Ui;
  CommonDataSet& data = app.Data;
  return {
      {"XS names", NeedsFile(ui, data, [&] { EditCrossSectionNames(ui, data); })},
      {"Title lines", NeedsFile(ui, data, [&] { EditTitleLines(ui, data); })},
      {"Units of measurement", [&] { EditUnits(ui, data); }},
      kSeparator,
      {"Insert/delete/copy cross-sections", NeedsFile(app, std::move(order_editor))},
  };
}

BarKeys FieldDataBarKeys() {
  return {.AltPIsHelp = true,
          .Hint = {" Hit <ENTER>, <ESC> or <ALT-menuletter> to access Menu. ", 9, 55, Tone{100, 1},
                   NoticeStyle::kInfo}};
}

MenuBar BuildMenus(FieldData& app) {
  BarKeys keys = FieldDataBarKeys();
  // Changes this bar's copy alone, as FieldDataBarKeys returns by value.
  keys.RightStopsAtHelp = true;
  // NewUnits reads the configuration each time a survey is started and falls back to a default
  // when that fails. Bar calls BuildMenus again, but not until StartNewSurvey asks for it, so
  // building the menus does not recurse.
  const FileMenuForm file_form{.LoadTitle = " Loading TANBRIK data file: ",
                               .ClearText = "Clear VDK data file",
                               .NewUnits = [] { return LoadConfig().ValueOr({}).UnitsFlag; },
                               .Bar = [&] { return BuildMenus(app); }};
  const SetupMenuForm setup_form{
      .PathText = "Data file path",
      .ChangePath = [&] { ChangeDataPath(app.Ui, app.Data, AllowCreatePath::kYes); },
      .SaveText = "Save to VARDUNE.CFG file"};
  // The order counts: ResumePosition relies on Data being menu 1 and Edit menu 2, with File as 0.
  return {.Title = "TANBRIK - Field Data Entry Module",
          .Menus = {FileMenu(app, file_form),
                    DataMenu(app),
                    {"Edit  ", EditEntries(app, StartCrossSectionHelper)},
                    ReportMenu(app),
                    SetupMenu(app, setup_form),
                    HelpMenu(app.Ui),
                    ExitMenu(app.Ui, app.Data)},
          .Keys = keys,
          .DrawPanel = [&] { DrawStudyPanel(app.Ui, app.Data); },
          .AfterAction = [&] { SaveIfChanged(app.Ui, app.Data); }};
}

std::optional<MenuPosition> ResumePosition(const SuiteHandoff& handoff) {
  // Three numbers are MORLEX's menu position, not a resume code.
  if (handoff.Position.size() != 1) return std::nullopt;
  // The size check above also turns away an empty position, so front() has a value to read.
  const ResumeCode code{handoff.Position.front()};
  // Menus count from 0 and items from 1, separators included. Menu 2 is Edit, and its item 5 is
  // "Insert/delete/copy cross-sections", after three entries and a separator.
  if (code == ResumeCode::kSectionOrder) return MenuPosition{.Menu = 2, .Item = 5};
  // The range test depends on the order of the enumerators. A code placed between these two also
  // leads to Data (menu 1), item 8, which is "Plot data".
  if (code >= ResumeCode::kCrossSectionPlot && code <= ResumeCode::kVelocityHistogram) {
    return MenuPosition{.Menu = 1, .Item = 8};
  }
  return std::nullopt;
}

}  // namespace vardune::fielddata
