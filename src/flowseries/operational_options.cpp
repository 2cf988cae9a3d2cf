#include <algorithm>

#include "flowseries/dialog_parts.h"
#include "flowseries/field_help.h"
#include "flowseries/options.h"
#include "flowseries/setup_commands.h"
#include "toolkit/lowlevel/text_screen.h"
#include "toolkit/text/masks.h"
#include "toolkit/ui/number_list.h"

namespace vardune::flowseries {
namespace {

constexpr const char* kMask = "########.##";
constexpr int kValueColumn = 20;
constexpr int kMinimumRow = 6;
constexpr int kMaximumRow = 7;
constexpr int kFirstReleaseRow = 11;

enum class Place { kMinimum, kMaximum, kReleases };

// Where editing goes on, and whether the user asked to leave first.
struct Next {
  Place Where;
  bool Leaves = false;
};

struct Operation {
  float Minimum = 0;
  float Maximum = 0;
  NumberList Releases;
  Statistics Flows;
};

void DrawScreen(const Ui& ui, const Operation& operation) {
  const Attribute color = ui.Colors.FieldColor;
  const Statistics& flows = operation.Flows;
  ShowIntroduction(ui, "OPERATIONAL OPTIONS: Diversion Flows and Flow Releases",
                   {"   Please enter/edit the minimum flow the diversion requires and",
                    "the maximum flow the diversion will accept.", "",
                    "Diversion Minimum: " + FormatField(operation.Minimum, kMask),
                    "Diversion Maximum: " + FormatField(operation.Maximum, kMask), "", "",
                    "RELEASE FLOWS: You may enter up to 10 Release Flows."});
  int row = kFirstReleaseRow;
  for (const float release : operation.Releases.Values) {
    FastPrint(FormatField(release, kMask), row++, kValueColumn, color);
  }
  FastPrint("Streamflow Data:", 22, 1, color);
  FastPrint("MIN: " + ShortNumber(flows.Minimum, kMask) +
                "   MAX: " + ShortNumber(flows.Maximum, kMask) +
                "   MEAN: " + ShortNumber(flows.Mean, "#######.##") +
                "   MEDIAN: " + ShortNumber(flows.Median, "#######.##"),
            23, 3, ui.Colors.AccentColor4);
  FastPrint(PadRight(" <F1> Help   <ESC> when done ", kScreenColumns), 25, 1,
            ui.Colors.StatusLineColor);
}

Next EditMinimum(const Ui& ui, Operation& operation) {
  const auto entry =
      EditField({kMinimumRow, kValueColumn, kMask, ui.Colors.FieldColor}, operation.Minimum);
  if (entry.Key == key::kEsc) return {Place::kMaximum, true};
  if (entry.Key == key::kF1) ui.ShowFieldHelp(topic::kDiversionMinimum);
  if (entry.Key != key::kEnter && entry.Key != key::kDown) return {Place::kMinimum};
  if (entry.Value < 0) {
    SpeakerTone(200, 2);
    return {Place::kMinimum};
  }
  operation.Minimum = entry.Value;
  operation.Maximum = std::max(operation.Maximum, operation.Minimum);
  return {Place::kMaximum};
}

Next EditMaximum(const Ui& ui, Operation& operation) {
  const auto entry =
      EditField({kMaximumRow, kValueColumn, kMask, ui.Colors.FieldColor}, operation.Maximum);
  if (entry.Key == key::kEsc) return {Place::kReleases, true};
  if (entry.Key == key::kF1) {
    ui.ShowFieldHelp(topic::kDiversionMaximum);
    return {Place::kMaximum};
  }
  if (entry.Key != key::kEnter && entry.Key != key::kDown && entry.Key != key::kUp) {
    return {Place::kMinimum};
  }
  if (entry.Value < operation.Minimum) {
    ShowNotice(ui, {" Maximum cannot be less than minimum. ", 7, 0, {100, 2}});
    return {Place::kMaximum};
  }
  operation.Maximum = entry.Value;
  return {entry.Key == key::kUp ? Place::kMinimum : Place::kReleases};
}

Next Edit(Ui& ui, Operation& operation, Place place) {
  DrawScreen(ui, operation);
  if (place == Place::kMinimum) return EditMinimum(ui, operation);
  if (place == Place::kMaximum) return EditMaximum(ui, operation);
  if (EditNumberList(ui, operation.Releases) == key::kUp) return {Place::kMinimum};
  return {Place::kReleases, true};
}

// False goes on editing.
bool Leave(TimeSeries& app, const Operation& operation) {
  SeriesSetup& setup = app.Setup;
  if (!operation.Releases.Changed && operation.Minimum == setup.DiversionMin &&
      operation.Maximum == setup.DiversionMax) {
    return true;
  }
  const Answer answer = AskSaveChanges(app.Ui);
  if (answer == Answer::kYes) {
    setup.DiversionMin = operation.Minimum;
    setup.DiversionMax = operation.Maximum;
    setup.ReleaseFlows = PositiveAscending(operation.Releases.Values);
    app.MarkChanged();
    SaveSetupFile(app);
  }
  return answer != Answer::kCancel;
}

}  // namespace

void EditOperationalOptions(TimeSeries& app) {
  Ui& ui = app.Ui;
  SeriesSetup& setup = app.Setup;
  ShowIntroduction(ui, "Please wait, compiling statistics");
  Operation operation{.Minimum = setup.DiversionMin,
                      .Maximum = setup.DiversionMax,
                      .Releases = {.Values = PositiveAscending(setup.ReleaseFlows),
                                   .Limit = kMaxReleases,
                                   .Mask = kMask,
                                   .Row = kFirstReleaseRow,
                                   .Column = kValueColumn,
                                   .LastZero = LastZero::kRemovedAndCursorUp,
                                   .UpLeavesAtTop = true},
                      .Flows = FlowDataSummary(setup.Streamflow)};
  if (operation.Flows.Count == 0) ResetFlowMatrix(setup.Streamflow);
  operation.Releases.Draw = [&] { DrawScreen(ui, operation); };
  operation.Releases.Commands[key::kF1] = [&] { ui.ShowFieldHelp(topic::kReleaseFlows); };

  Next next{Place::kMinimum};
  do {
    next = Edit(ui, operation, next.Where);
  } while (!next.Leaves || !Leave(app, operation));
}

}  // namespace vardune::flowseries
