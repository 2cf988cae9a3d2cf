/*
 * Builds the menu bar of the import program, together with the actions behind its entries. The
 * entries hold references to one shared study and one file source, and work on them when the user
 * picks them. An import makes sure of a loaded study, lets the user choose files and passes their
 * names on to the import run. Leaving for another program goes through AfterSaving first and then
 * passes the study on by a handoff.
 */
#include "import/dop2vdk/menus.h"

#include "fielddata/menus.h"
#include "import/dop2vdk/import_run.h"
#include "import/vdkfxs/order_editor.h"
#include "toolkit/shell/common_entries.h"
#include "toolkit/shell/leaving.h"
#include "toolkit/shell/no_conversion.h"
#include "toolkit/text/texts.h"
#include "toolkit/ui/data_file_screens.h"

namespace vardune::import {
namespace {

using fielddata::FieldData;

// True only if the user says yes and NewSurvey then reports success; after any other answer
// NewSurvey is not called.
bool OfferNewDataFile(FieldData& app) {
  const Notice offer{
      "   No VARDUNE data file currently loaded. Would you like to create a new one, <Y>es or "
      "<N>o?",
      6,
      52,
      {},
      NoticeStyle::kInfo};
  return AskNotice(app.Ui, offer) == Answer::kYes && NewSurvey(app, Units::kUs);
}

void Import(FieldData& app, AdcpSource& source) {
  // The offer is made only when no file is loaded, and refusing it ends the import before any
  // files are chosen.
  if (!app.Data.FileLoaded() && !OfferNewDataFile(app)) return;
  const Lines names = SelectAdcpFiles(app.Ui, app.Data, source);
  if (!names.empty()) ImportAdcpFiles(app, source.Path, names);
}

void PlotSections(FieldData& app) {
  CrossSectionPlot(app.Ui, app.Data.Study, app.PlotPosition, fielddata::SectionPlotForm::kReduced);
}

void EditOrder(FieldData& app) { EditXsOrder(app.Ui, app.Data, app.Raw); }

void ChangeInputPath(FieldData& app) {
  // The path is open to change only while no study is loaded, because a loaded study's files must
  // stay in its own directory.
  if (!app.Data.FileLoaded()) return ChangeDataPath(app.Ui, app.Data, AllowCreatePath::kYes);
  ShowNotice(app.Ui, {"   Data Path cannot be changed while VDK file is loaded. All saved files "
                      "must be to directory where current VDK file resides.",
                      9, 48});
}

void ExitTo(const FieldData& app, const std::string& executable) {
  // This handoff goes before the search for the program, so it is gone even if the program is not
  // found and the user stays here.
  RemoveHandoffs({kHabitatHandoff});
  Notice missing =
      executable == "TRAMBEL.EXE"
          ? Notice{.Text = NoConversionProgramText(), .Row = 8}
          : NotFoundNotice("   " + executable,
                           "   You must start from your VARDUNE directory and all files must be "
                           "present.");
  missing.Width = 50;
  missing.Beep = {200, 2};
  // From here on the exit is certain enough to touch the other handoffs: a missing program returns
  // first, with the criteria handoff still in place and no new one written.
  if (!FindProgram(app.Ui, executable, missing)) return;
  RemoveHandoffs({kCriteriaHandoff});
  WriteHandoff(app.Ui, app.Data);
  StartProgram(app.Ui, executable, "Loading " + executable);
}

Menu FileMenu(FieldData& app, AdcpSource& source) {
  return fielddata::FileMenu(app, {.LoadTitle = " Loading VARDUNE data file: ",
                                   .ClearText = "Clear .VDK file from memory",
                                   .NewUnits = [] { return Units::kUs; },
                                   .Bar = [&] { return BuildMenus(app, source); }});
}

Menu SetupMenu(FieldData& app) {
  // The lambda runs long after this function has returned; its reference leads to the caller's
  // app, which must outlive the menu.
  return fielddata::SetupMenu(app, {.PathText = "Input data file path",
                                    .ChangePath = [&] { ChangeInputPath(app); },
                                    .SaveText = "Save as default .CFG file"});
}

Menu HelpMenu(const Ui& ui) {
  const auto topic = [&](const char* name) { return HelpTopic(ui, "DOP2VDK.HLP", name); };
  return {"Help  ",
          {
              {"General", topic("General")},
              SubMenu("Menus", {{"File", topic("FileMenu")},
                                {"Import", topic("ImportMenu")},
                                {"Data", topic("DataMenu")},
                                {"Edit", topic("EditMenu")}}),
              {"Editing keys", topic("EditKeys")},
          }};
}

Menu ExitMenu(FieldData& app) {
  constexpr int kBannerIndent = 26;
  // The inner lambda copies the pointer, since the parameter is gone by the time the entry is
  // picked. The pointer must therefore lead to a string that lasts, as the literals below do.
  const auto exit_to = [&](const char* executable) {
    return AfterSaving(app.Ui, app.Data, [&app, executable] { ExitTo(app, executable); });
  };
  const auto quit = [&] {
    QuitToDos(app.Ui, kBannerIndent, {kHabitatHandoff, kSuiteHandoff, kCriteriaHandoff});
  };
  // Counted from 0, place 8 is the T of TANBRIK and place 9 the R of TRAMBEL, so the two exits
  // answer to different letters.
  return {"eXit  ",
          {
              {.Text = "exit to TANBRIK", .Action = exit_to("TANBRIK.EXE"), .HotLetter = 8},
              {.Text = "exit to TRAMBEL", .Action = exit_to("TRAMBEL.EXE"), .HotLetter = 9},
              {"Quit to DOS", AfterSaving(app.Ui, app.Data, quit)},
          }};
}

}  // namespace

// App and source must outlive the bar, whose actions refer to them. The import entry goes without
// NeedsFile because Import itself offers a new study, while the graph entry needs one loaded.
MenuBar BuildMenus(FieldData& app, AdcpSource& source) {
  return {.Title = "DOP2VDK - Acoustic Doppler to VARDUNE Import Module",
          .Menus = {FileMenu(app, source),
                    {"Import",
                     {{"Import Acoustic Doppler XS ASCII file", [&] { Import(app, source); }}}},
                    {"Data  ", {{"Graph Bottom and Vels", NeedsFile(app, PlotSections)}}},
                    {"Edit  ", EditEntries(app, EditOrder)},
                    SetupMenu(app),
                    HelpMenu(app.Ui),
                    ExitMenu(app)},
          .Keys = fielddata::FieldDataBarKeys(),
          .DrawPanel = [&] { DrawStudyPanel(app.Ui, app.Data, {.Rule = false}); },
          .AfterAction = [&] { SaveIfChanged(app.Ui, app.Data); }};
}

}  // namespace vardune::import
