/*
 * Paints the state of the set-up over rows 4 to 25 of the text screen, reading the app and
 * changing nothing in it. ShowSetupStatus fixes the layout by row number and leaves the printing
 * to small helpers, most of which end in ShowItem, where a value gets its place and colour.
 * ShowOptionRows is started at row 16 and fills seven rows, so the run state lands on row 23,
 * directly below. One more option row would be overprinted by that line.
 */
#include "flowseries/status_panel.h"

#include "flowseries/dialog_parts.h"
#include "toolkit/lowlevel/text_screen.h"
#include "toolkit/shell/common_entries.h"
#include "toolkit/text/masks.h"
#include "toolkit/text/numbers.h"

namespace vardune::flowseries {
namespace {

Attribute ValueColor(const Ui& ui, bool good) {
  return good ? ui.Colors.AccentColor4 : ui.Colors.AccentColor3;
}

// The value follows its label, in the warning colour unless it is good.
void ShowItem(const Ui& ui, int row, int column, std::string_view label, std::string_view value,
              bool good = true) {
  const int value_column = column + Count(label);
  FastPrint(label, row, column, ui.Colors.FieldColor);
  // Columns count from 1, so a value starting at column 30 of an 80-column screen may keep 81 - 30
  // = 51 characters; the rest is cut off.
  FastPrint(value.substr(0, kScreenColumns + 1 - value_column), row, value_column,
            ValueColor(ui, good));
}

void ShowReady(const Ui& ui, int row, std::string_view label, bool ready, std::string_view title) {
  ShowItem(ui, row, 1, label, ready ? "YES" : "NO", ready);
  ShowItem(ui, row + 1, 1, "", title);
}

// MIN and MAX are read off the two ends, so the list must be in ascending order. The early return
// for an empty list keeps front() and back() from being called on nothing.
std::string ReleasesText(const std::vector<float>& releases) {
  const std::string count = NumberText(Count(releases));
  if (releases.empty()) return count;
  return count + "     MIN:" + NumberText(releases.front()) +
         "   MAX:" + NumberText(releases.back());
}

void ShowRunState(const TimeSeries& app) {
  const SeriesSetup& setup = app.Setup;
  // Release flows take no part in this test, although an empty list of them is shown in the
  // warning colour by ShowOptionRows.
  const bool ready = setup.StreamflowReadyFlag && setup.WuaReadyFlag && setup.DiversionMax > 0 &&
                     !setup.Percentiles.empty() && setup.ActiveCurveSet > 0;
  const char* state = setup.ProcessedFlag ? "FLOW/HABITAT DURATION RUN COMPLETED"
                      : ready             ? "READY FOR FLOW/HABITAT DURATION RUN: YES"
                                          : "Ready for Flow/Habitat Duration run: No";
  ShowItem(app.Ui, 23, 1, "", state, setup.ProcessedFlag || ready);
}

}  // namespace

void ShowOptionRows(const TimeSeries& app, int first_row) {
  const SeriesSetup& setup = app.Setup;
  int row = first_row;
  const auto show = [&](std::string_view label, std::string_view value, bool good = true) {
    ShowItem(app.Ui, row++, 1, label, value, good);
  };
  // Both diversion rows share one verdict: a minimum of 0 with a maximum of 50 shows both as good.
  const bool diverts = setup.DiversionMin > 0 || setup.DiversionMax > 0;
  show("Active Curve Set: ",
       setup.WuaReadyFlag ? CurveSetDescription(ActiveLabel(setup), 60) : "none",
       setup.WuaReadyFlag);
  show("Number of Percentiles to test:", NumberText(Count(setup.Percentiles)),
       !setup.Percentiles.empty());
  show("Interpolation Method: ", MethodName(setup.InterpolationMethod));
  show("Extrapolation Method: ", MethodName(setup.ExtrapolationMethod));
  show("Diversion Minimum: ", ShortNumber(setup.DiversionMin, "#######.##"), diverts);
  show("Diversion Maximum: ", ShortNumber(setup.DiversionMax, "#######.##"), diverts);
  show("Number of test Release Flows:", ReleasesText(setup.ReleaseFlows),
       !setup.ReleaseFlows.empty());
}

void ShowSetupStatus(const TimeSeries& app) {
  const Ui& ui = app.Ui;
  const SeriesSetup& setup = app.Setup;
  const bool named = !app.SetupFileName.empty();
  ShowItem(ui, 4, 1, "Time Series (.YLK) filename: ", named ? app.SetupFileName : "none", named);
  if (app.SetupChangedFlag) ShowItem(ui, 5, 1, "", "Changed, not saved.", false);

  ShowReady(ui, 6, "Streamflow Data Ready?  ", setup.StreamflowReadyFlag,
            setup.Streamflow.FlowDataTitle);
  ShowItem(ui, 8, 5, "Data Orientation: ", OrientationText(setup.Streamflow));
  ShowItem(ui, 9, 5, "Data Points (non-missing values):", NumberText(PointCount(setup.Streamflow)));
  ShowReady(ui, 10, "WUA/Species Curve Data Ready? ", setup.WuaReadyFlag,
            setup.Wua.Sources.JobNotes);
  ShowItem(ui, 12, 5, "Number of Flow/WUA pairs:", NumberText(Count(setup.Wua.Flows)));
  ShowItem(ui, 13, 5, "Number of Curve Sets:", NumberText(Count(setup.Wua.CurveSets)));
  ShowPanelRule(ui, 15);
  ShowOptionRows(app, 16);
  ShowRunState(app);

  // Cleared first, because the path and memory text is then printed onto these rows.
  ClearRect(FullRows(24, 25), ui.Colors.StatusLineColor);
  ShowDataPathAndMemory(ui, 24);
}

}  // namespace vardune::flowseries
