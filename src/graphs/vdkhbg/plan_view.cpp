/*
 * Runs the plan view: a map of the reach, or of a window of cross-sections, that the user steps
 * through by key. PlanViewGraph holds one PlanView, which Draw and OnKey share by reference. OnKey
 * changes it and answers whether to redraw, and Draw lays out the bands anew and paints them one
 * at a time, looking for a key after each. Draw also leaves notes in it on how the drawing ended,
 * which the key handling and the exit rely on.
 */
#include <algorithm>
#include <utility>

#include "graphs/vdkhbg/graph_help.h"
#include "graphs/vdkhbg/graphs.h"
#include "graphs/vdkhbg/plan_picture.h"
#include "platform/keyboard.h"
#include "toolkit/lowlevel/console.h"

namespace vardune::graphs::vdkhbg {
namespace {

constexpr int kWholeReach = 0;
constexpr int kSmallWindow = 3;
constexpr int kLargeWindow = 10;

// The cross-sections on the map, by index. Those that are not active count towards its size.
struct ReachWindow {
  int FirstActive = 0;
  int LastActive = 0;
  int Start = 0;
  int Size = kWholeReach;

  // Needs at least four sections from first to last active: indices 2 to 5 differ by 3. With
  // fewer, the small window would already show the whole reach.
  bool IsAllowed() const { return LastActive - FirstActive >= kSmallWindow; }
  int End() const {
    // The end is inclusive, so a window of 3 from index 4 ends at 6, or sooner at the last active
    // section.
    return Size == kWholeReach ? LastActive : std::min(Start + Size - 1, LastActive);
  }
  void MoveTo(int start) {
    // Depends on Size, so a new size has to be set before this is called. For the whole reach the
    // argument is ignored.
    Start = Size == kWholeReach ? FirstActive : std::clamp(start, FirstActive, LastActive);
  }
};

struct PlanView {
  GraphViewPosition Position;
  ReachWindow Window;
  SuitabilityView Suitability = SuitabilityView::kCombined;
  bool WetExtent = false;
  bool Boxes = true;
  bool AlternateColors = false;
  // Set when the user gives up at a section without water, and keeps the position from being
  // saved.
  bool Aborted = false;
  bool Incomplete = false;
  // The key that cut the drawing short, other than the space bar. It is handed over once and
  // cleared, so that it still acts as a command.
  std::optional<KeyCode> Interruption;
};

ReachWindow WindowAround(std::span<const int> active, int section) {
  ReachWindow window{active.front(), active.back()};
  if (window.IsAllowed()) window.Size = kSmallWindow;
  // Puts the section in the middle of a small window: section 5 gives 4 to 6. At the first active
  // section the clamp makes it the window's start instead.
  window.MoveTo(section - 1);
  return window;
}

Reaction MoveWindow(ReachWindow& window, KeyCode code) {
  if (!window.IsAllowed()) return Reaction::kIgnore;
  if (code == key::kIns || code == key::kDel) {
    const int size = code == key::kIns ? kLargeWindow : kSmallWindow;
    // The same key a second time goes back to the whole reach, while the other key changes
    // straight to its own size.
    window.Size = window.Size == size ? kWholeReach : size;
  }
  // Exactly one of the comparisons can be true, so this steps by 1, -1 or 0. With 0 it still fits
  // Start to a size that has just changed.
  window.MoveTo(window.Start + (code == '+') - (code == '-'));
  return Reaction::kRedraw;
}

bool GoesOnWithout(const Project& project, const RatedCells& rated, int flow) {
  // The message is drawn over the half-finished map, so the pixels are kept and put back before
  // the drawing goes on.
  const std::vector<std::uint8_t> picture = TheDisplay().Pixels;
  const KeyCode answer =
      GraphMessage(NoLevelText(project, rated.Section, flow) +
                       "Cannot calculate or plot. Hit <ESC> to abort or other key to continue... ",
                   {40, 80, 200});
  TheDisplay().Pixels = picture;
  return answer != key::kEsc;
}

// A key stops the drawing; the totals are then those of the cross-sections that were drawn.
bool Draw(const GraphPage& page, const Project& project, PlanView& view) {
  SetPlanPalette(view.AlternateColors);
  // LayOutBands rates the cells of all sections in the window before any of the map appears, so
  // the message has to come first.
  ShowPleaseWait();
  const SuitabilityView shown = ShownView(project, view.Position.CurveSet, view.Suitability);
  const std::vector<Band> bands =
      LayOutBands(project, view.Position, shown, view.Window.Start, view.Window.End());
  const Plot map =
      DrawPlanFrame(page, project, view.Position, shown, bands, MapExtent(bands, view.WetExtent));

  std::size_t drawn = 0;
  std::optional<KeyCode> pressed;
  while (drawn < bands.size() && !pressed) {
    const Band& band = bands[drawn++];
    if (band.Rated.State.HasWater()) {
      DrawCells(page, map, band, shown, view.Boxes);
    } else if (!page.Printing && !GoesOnWithout(project, band.Rated, view.Position.Flow)) {
      view.Aborted = true;
      return false;
    }
    // Looked at after a band is finished, so at least one band is drawn. A printed page is never
    // cut short, nor does it stop to ask about missing water.
    if (!page.Printing) pressed = PollKey();
  }
  view.Incomplete = drawn < bands.size();
  // The space bar only stops the drawing and is used up by that. With no key pressed this clears
  // the old value.
  if (pressed != key::kSpace) view.Interruption = pressed;
  DrawSectionLines(page, map, std::span(bands).first(drawn));
  DrawTotals(page, std::span(bands).first(drawn));
  return true;
}

Reaction OnKey(const Project& project, PlanView& view, KeyCode code) {
  switch (code) {
    case key::kSpace:
      return Reaction::kRedraw;
    case key::kIns:
    case key::kDel:
    case '-':
    case '+':
      return MoveWindow(view.Window, code);
    case 'B':
      return Toggle(view.Boxes);
    case 'S':
      return Toggle(view.WetExtent);
    case 'L':
      view.AlternateColors = !view.AlternateColors;
      SetPlanPalette(view.AlternateColors);
      // The palette change alone recolours a finished map. One that was cut short is drawn again
      // in full.
      return RedrawIf(view.Incomplete);
    default:
      return RedrawIf(StepFlowOrSet(project, view.Position, code) ||
                      ChooseView(project, view.Position.CurveSet, view.Suitability, code));
  }
}

std::vector<KeyLine> KeyLines() {
  return {{"<  /  > prev/next Flow    <  /   > prev/next CurveSet",
           " F5 F6                     F9 F10"},
          {"< >el  < >epth  < >ttrib  < >ombined  < >cale  < >oxes  co< >ors  < >rint",
           " V      D        A         C           S        B          L       P"},
          {"< / >prev/next xs  <   >show10  <   >show3  < >elp  <   >Quit",
           " - +                INS          DEL         H       ESC"}};
}

}  // namespace

void PlanViewGraph(const Ui& ui, Project& project) {
  if (!RequireSomethingToGraph(ui, project)) return;
  ClearScreen();
  ConsoleLine("Plan View Plot", kWhite);
  if (!RequireColorVga(ui)) return;
  PlanView view{StartPosition(project)};
  // WindowAround takes the front and back of the active sections, so the check that there is
  // something to graph must come before it.
  view.Window = WindowAround(project.ActiveSections(), view.Position.Section);
  RunGraph(ui, {.Draw = [&](const GraphPage& page) { return Draw(page, project, view); },
                .KeyLines = KeyLines,
                .OnKey = [&](KeyCode code) { return OnKey(project, view, code); },
                .HelpTopic = kPlanViewHelp,
                .HelpKeys = {'H'},
                .LeaveKeys = {key::kEsc},
                .PrintShading = Shading::kDithered,
                .TakeInterruption = [&] { return std::exchange(view.Interruption, {}); }});
  if (view.Aborted) return;
  project.Position = view.Position;
  if (view.Window.Start > 0) project.Position.Section = view.Window.Start;
}

}  // namespace vardune::graphs::vdkhbg
