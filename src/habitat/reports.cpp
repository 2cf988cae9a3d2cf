/*
 * Shows the job file and the curve library as text reports. The job report goes through the common
 * report dialog, where the user can name and save it, while the library reports go to a scratch
 * file that is removed after viewing. ReportCurveSets alternates between the pick list and the
 * viewer and keeps the chosen index in the app, so the list opens again at the last choice.
 */
#include "habitat/reports.h"

#include <algorithm>

#include "habitat/lib/job_report.h"
#include "habitat/lib/library_report.h"
#include "platform/disk/files.h"
#include "toolkit/lowlevel/pick_lists.h"
#include "toolkit/ui/report_dialog.h"

namespace vardune::habitat {
namespace {

constexpr std::string_view kLibraryReportTitle = "Curve Set Report:";

// False after Esc.
bool PickCurveSet(const Ui& ui, const CurveLibrary& library, int& index) {
  // The index is both the starting row and the result. An empty library returns false before the
  // index is touched, so the clamp below never yields -1.
  Lines items;
  for (const CurveSetRecord& set : library.CurveSets) {
    items.push_back(FitText(" " + OneLineName(set.Label), kScreenColumns - 2));
  }
  if (items.empty()) return false;
  const int rows = std::min(Count(items), kScreenRows - 2);
  // The index may date from a larger library: 7 with five sets becomes 4, the last row.
  index = std::min(index, Count(items) - 1);

  const ScreenKeeper keeper;
  ClearRect({}, ui.Colors.TitleColor);
  DrawBox(FullRows(1, rows + 2), BoxStyle::kSingle, ui.Colors.TitleColor);
  PrintCentered("   Select Curve Set   ", 1, ui.Colors.ListFrameColor);
  const PickListLayout layout{.Top = 2,
                              .Left = 2,
                              .Rows = rows,
                              .Color = ui.Colors.ListRowColor,
                              .HighlightColor = ui.Colors.InfoTextColor};
  return PickListColumn(items, layout, index) != key::kEsc;
}

// The report is not kept. Returns whether the user asked for another one.
bool ShowLibraryReport(const Ui& ui, const Lines& lines, bool offers_another) {
  const std::string scratch_file = "QMP-TEMP.TXT";
  constexpr Tone kErrorTone{300, 1};
  // A scratch file that cannot be written returns false, which also ends the loop in
  // ReportCurveSets.
  if (!SaveLines(scratch_file, lines)) {
    ShowNotice(ui, {"CV table file error!", 12, 0, kErrorTone});
    return false;
  }
  ReportReview review{.PrintError = {" Printing Error! ", 12, 0, kErrorTone}};
  if (offers_another) {
    review.Menu.Text = " <1> View again,  <2> Print,  <3> Another CurveSet,  <ESC> Finished ";
    review.OtherKey = '3';
  }
  const KeyCode choice = ReviewReport(ui, scratch_file, review);
  static_cast<void>(RemoveFile(scratch_file));  // One that stays is overwritten next time.
  // Any key but Esc that ends the review counts as a wish for another report;
  // ReportCurveFileSummary ignores the result.
  return choice != key::kEsc;
}

}  // namespace

void ReportJobFile(const HabitatApp& app) {
  constexpr Tone kErrorTone{200, 2};
  ShowReportTitle(app.Ui, "Job File Report:");
  if (!app.HasJobFile()) {
    ShowNotice(app.Ui, {"   You have no active Job File. Use LOAD Job File or Save Current "
                        "Settings to Job File from the File Menu. Hit key...",
                        6, 60, Tone{100, 1}});
    return;
  }
  RunReportDialog(app.Ui,
                  {.Naming = {"JOB-RPT.TXT", " Job Report file: ", " SAVE Job Report file: "},
                   .SavingText = "Please wait, saving Job Report file: ",
                   .FileError = {"Job Report file error!", 12, 0, kErrorTone},
                   .Review = {.PrintError = {" Printing Error! ", 12, 0, kErrorTone}}},
                  [&](const std::string&) { return JobReport(app.Inputs(), app.JobFileName); });
}

void ReportCurveSets(HabitatApp& app) {
  // Ends when the library is empty, on Esc in the list or the review, or when the scratch file
  // fails.
  do {
    ShowReportTitle(app.Ui, kLibraryReportTitle);
    if (!PickCurveSet(app.Ui, app.Library, app.ReportedCurveSet)) return;
  } while (ShowLibraryReport(
      app.Ui, CurveSetReport(app.Library, app.CurveLibraryName(), app.ReportedCurveSet), true));
}

void ReportCurveFileSummary(const HabitatApp& app) {
  ShowReportTitle(app.Ui, kLibraryReportTitle);
  ShowLibraryReport(app.Ui, CurveFileSummary(app.Library, app.CurveLibraryName()), false);
}

}  // namespace vardune::habitat
