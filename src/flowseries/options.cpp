#include "flowseries/options.h"

#include <algorithm>

#include "flowseries/choice_lists.h"
#include "flowseries/dialog_parts.h"
#include "flowseries/field_help.h"
#include "flowseries/percentiles/percentile_editor.h"
#include "flowseries/setup_commands.h"
#include "toolkit/lowlevel/text_screen.h"

namespace vardune::flowseries {
namespace {

struct MethodStep {
  CurveMethod SeriesSetup::*Method;
  int Row;
  int HelpTopic;
  KeyCode Arrow;  // Leads to the other step.
  Notice Question;
};

void ShowMethod(const TimeSeries& app, const MethodStep& step, Attribute color) {
  FastPrint(PadRight(MethodName(app.Setup.*step.Method), 10), step.Row, 24, color);
}

// Returns the key that ended the step.
KeyCode AskMethod(TimeSeries& app, const MethodStep& step) {
  CurveMethod& method = app.Setup.*step.Method;
  while (true) {
    ShowMethod(app, step, app.Ui.Colors.BoxTextColor);
    const KeyCode pressed = key::Upper(ShowNotice(app.Ui, step.Question));
    const bool chooses = pressed == 'L' || pressed == 'N';
    const CurveMethod choice = pressed == 'L' ? CurveMethod::kLinear : CurveMethod::kNonLinear;
    if (chooses && choice != method) {
      method = choice;
      app.MarkChanged();
    }
    ShowMethod(app, step, kWhite);
    if (chooses || pressed == key::kEnter || pressed == key::kEsc || pressed == step.Arrow) {
      return pressed;
    }
    if (pressed == key::kF1) app.Ui.ShowFieldHelp(step.HelpTopic);
  }
}

Notice MethodQuestion(const std::string& subject, int row, int width) {
  return {"   You may choose <L>inear or <N>on-linear " + subject +
              "\xFE   Please hit <L> or <N> or <ENTER> for no change or <ESC> to cancel... ",
          row,
          width,
          {},
          NoticeStyle::kInfo};
}

}  // namespace

void ChooseSpecies(TimeSeries& app) {
  const std::optional<int> index =
      ChooseCurveSet(app.Ui, app.Setup, std::max(app.Setup.ActiveCurveSet - 1, 0));
  if (!index || *index + 1 == app.Setup.ActiveCurveSet) return;
  app.Setup.ActiveCurveSet = *index + 1;
  app.MarkChanged();
}

void EditReportedPercentiles(TimeSeries& app) {
  // A run computes all 99 percentiles, so it stays valid when this choice is saved.
  if (EditPercentiles(app.Ui, app.Setup.Percentiles)) app.SetupChangedFlag = true;
  if (app.SetupChangedFlag && !SaveSetupFile(app)) app.MarkChanged();
}

void ChooseInterpolation(TimeSeries& app) {
  const MethodStep inner{&SeriesSetup::InterpolationMethod, 3, topic::kInterpolation, key::kDown,
                         MethodQuestion("interpolation Method for MAIN DATA POINTS.", 7, 62)};
  const MethodStep tails{
      &SeriesSetup::ExtrapolationMethod, 4, topic::kExtrapolation, key::kUp,
      MethodQuestion("extrapolation for tails (the first and last interval of the habitat "
                     "table, and flows beyond its first and last flow.)",
                     9, 72)};
  ShowIntroduction(app.Ui,
                   "Interpolation Methods:", {"Interpolation Method: ", "Extrapolation Method: "});
  FastPrint(Repeat(kRuleCharacter, kScreenColumns), 5, 1, app.Ui.Colors.ShadowColor);
  ShowMethod(app, tails, kWhite);
  while (AskMethod(app, inner) != key::kEsc) {
    if (AskMethod(app, tails) != tails.Arrow) return;
  }
}

}  // namespace vardune::flowseries
