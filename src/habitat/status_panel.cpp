/*
 * Draws the main screen's status panel and edits the job notes in place on it. DrawStatusPanel
 * clears the area, fills fixed rows from the top down with the data file, the curve file and the
 * job, and leaves the settings to DrawSettings. EditJobNotes opens its field on the row where the
 * panel prints the notes.
 */
#include "habitat/status_panel.h"

#include "habitat/job_saving.h"
#include "habitat/lib/job_reach.h"
#include "habitat/lib/report_parts.h"
#include "hydraulics/lib/calibration_flows.h"
#include "toolkit/lowlevel/text_screen.h"
#include "toolkit/shell/common_entries.h"
#include "toolkit/text/masks.h"
#include "toolkit/text/numbers.h"
#include "toolkit/text/texts.h"
#include "toolkit/ui/field_editor.h"
#include "toolkit/ui/screen.h"

namespace vardune::habitat {
namespace {

// Shared by the panel and the editor, so that the field lies exactly over the printed notes.
constexpr int kNotesRow = 15;

std::string NameOrNone(const std::string& name) { return name.empty() ? "none" : name; }

// The three rows below a file's name, and the rule under them.
void DrawFileRows(const Ui& ui, int row, Units units, std::string_view title1,
                  std::string_view title2) {
  // Uses four rows from the given one: 5 covers rows 5 to 8 and 10 covers 10 to 13, so the next
  // headings can stand at 9 and 14.
  ShowPanelItem(ui, row, 1, "Measurement Units:", 20, UnitsName(units));
  FastPrint(TrimText(title1), row + 1, 1, ui.Colors.AccentColor4);
  FastPrint(TrimText(title2), row + 2, 1, ui.Colors.AccentColor4);
  ShowPanelRule(ui, row + 3);
}

void DrawSettings(const HabitatApp& app) {
  const Ui& ui = app.Ui;
  const Job& job = app.Job;
  constexpr const char* kCustom = "Custom (Job File)";
  if (app.Data.FileLoaded()) {
    // Judged by the flows themselves: a job whose flows equal the calibration flows shows as
    // calibration, wherever they came from.
    const bool custom_flows =
        job.SimulationFlows != hydraulics::CalibrationFlowList(app.Data.Study.Header);
    ShowPanelItem(ui, 18, 1, "FLOW Source:", 14,
                  custom_flows ? kCustom : "Calibration Flows (MORLEX)");
    ShowPanelItem(ui, 19, 1, "Weight/Dist:", 14,
                  HasCustomReach(job, app.Data.Study) ? kCustom : "Calibration (MORLEX)");
  }
  if (app.CurveLibraryLoaded()) {
    ShowPanelItem(ui, 20, 1, "Active Curve Sets:", 20,
                  IntToText(Count(UsedCurveSets(job, app.Library))));
  }
  if (!app.HasJobFile()) {
    // Recolours rows 18 to 21, so it has to come after the items above are printed. The methods on
    // the right are shown only with a job file.
    SetRectAttribute(FullRows(18, 21), ui.Colors.ShadowColor);
    FastPrint("Not ready for processing WUA's", 22, 1, ui.Colors.AccentColor3);
    return;
  }
  const WuaMethods& methods = job.Methods;
  const bool offset = methods.CellPositionMethod == CellPositionMethod::kOffset;
  ShowPanelItem(ui, 18, 44, "Suitability Method:", 64, CsfMethodName(methods.CsfMethod));
  ShowPanelItem(ui, 19, 44, "Use zero Attributes:", 65, YesOrNo(methods.UseZeroAttributes));
  ShowPanelItem(ui, 20, 44, "Cell position method:", 66, offset ? "Offset" : "Centered");
  ShowPanelItem(ui, 21, 44, "Use Feeding Station method:", 72,
                YesOrNo(methods.UsesFeedingStation()));
}

}  // namespace

void DrawStatusPanel(const HabitatApp& app) {
  const Ui& ui = app.Ui;
  const HeaderRecord& header = app.Data.Study.Header;
  const CurveLibrary& library = app.Library;
  ClearStatusLines(ui);

  ShowPanelItem(ui, 4, 1, "Hydraulic data file:", 22, NameOrNone(app.Data.DataFileName));
  DrawFileRows(ui, 5, header.UnitsFlag, header.Title1, header.Title2);
  ShowPanelItem(ui, 5, 31, "Number of Cross-Sections:", 57,
                IntToText(app.Data.Study.CrossSectionCount()));

  ShowPanelItem(ui, 9, 1, "Criteria Curve data file:", 27, NameOrNone(app.CurveLibraryName()));
  DrawFileRows(ui, 10, library.CurveLibraryUnits, library.LibraryTitle1, library.LibraryTitle2);
  ShowPanelItem(ui, 10, 31, "Number of Curve-Sets:", 53, IntToText(library.CurveSetCount()));

  ShowPanelItem(ui, 14, 1, "Job File:", 11, NameOrNone(app.JobFileName));
  FastPrint(app.Job.Sources.JobNotes, kNotesRow, 1, ui.Colors.AccentColor4);
  ShowPanelRule(ui, 16);
  FastPrint("STATUS:", 17, 1, ui.Colors.FieldColor);
  DrawSettings(app);

  ShowDataPathAndMemory(ui, 24);
}

void EditJobNotes(HabitatApp& app) {
  ClearStatusLines(app.Ui);
  const Field field{kNotesRow, 1, TextPicture(kNotesWidth), app.Ui.Colors.AccentColor4};
  // A reference into the program's job, so an entry takes effect in memory before the user is
  // asked about saving.
  std::string& notes = app.Job.Sources.JobNotes;
  do {
    const auto entry = EditField(field, notes);
    // Esc or an unchanged text ends the editing without the question about saving.
    if (entry.Key == key::kEsc || entry.Value == notes) return;
    // If AskSaveJobChanges returns false, the field opens again with this new text in it.
    notes = entry.Value;
  } while (!AskSaveJobChanges(app));
}

}  // namespace vardune::habitat
