/*
 * Runs the view from opening to leaving. ShowReachView builds the view state and hands RunGraph
 * callbacks that draw it, list its keys and change it, all working on that one local state. A
 * picture that could not be drawn is explained on the text screen afterwards.
 */
#include "import/vdk3d/reach_view.h"

#include "import/vdk3d/reach_picture.h"
#include "import/vdk3d/view_help.h"
#include "toolkit/lowlevel/console.h"
#include "toolkit/lowlevel/input.h"
#include "toolkit/ui/notice.h"
#include "toolkit/ui/screen.h"

namespace vardune::import {
namespace {

// It names the first of the cross-sections in view.
void TellNoDimensions(Ui& ui, const Study& study, const ViewState& view) {
  const std::string name =
      view.Sections.empty()
          ? ""
          : SectionLabel(study, view.Sections[ShownGroup(view).First() - 1].Number,
                         SectionLabels::kNames);
  ResetTextScreen(ui);
  SpeakerTone(500, 1);
  SetConsoleColor(kWhite);
  ConsoleLine();
  ConsoleLine("XY data for Cross-Section: " + name + " has no dimensions!");
  ConsoleLine("X-max = X-min or Y-max = Y-min.");
  ConsoleLine("Hit any key...");
  ReadKeyCode();
}

}  // namespace

void ShowReachView(Ui& ui, const Study& study, ViewKind kind) {
  ViewState view = OpeningView(study, kind);
  // Only the rotatable view needs two sections; the stepped one can show a single one head-on.
  if (!view.IsStepped() && view.Sections.size() < 2) {
    ShowNotice(ui, {"You only have ONE cross-section. 3-D view not possible!", 9, 0, Tone{200, 1}});
    return;
  }
  ShowGraphHeading(ui, "3-D View of Cross-Sections");
  if (!RequireGraphics(ui, " Hit any key...")) return;

  bool drawn = true;
  RunGraph(
      ui,
      {.Draw = [&](const GraphPage& page) { return drawn = DrawReachPicture(page, study, view); },
       .KeyLines = [&] { return ViewKeyLines(view); },
       .OnKey = [&](KeyCode code) { return OnViewKey(study, view, code); },
       .HelpTopic = view.IsStepped() ? kSteppedHelpTopic : kRotatableHelpTopic,
       .HelpKeys = {'H'}});
  if (!drawn) TellNoDimensions(ui, study, view);
}

}  // namespace vardune::import
