#include "models/vdkreg/mouse_editing.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "hydraulics/editors/stage_editor.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "toolkit/data/derived_values.h"
#include "toolkit/graph/graph_boxes.h"
#include "toolkit/graph/zoom.h"
#include "toolkit/text/masks.h"
#include "toolkit/text/numbers.h"
#include "toolkit/text/texts.h"
#include "toolkit/ui/screen.h"

namespace vardune::models::vdkreg {
namespace {

constexpr int kLeastReach = 3;  // pixels
constexpr int kWaitTicks = 18;
constexpr int kBothButtons = kLeftButton | kRightButton;
constexpr float kLeastDepth = 0.01F;

// The window stays as it was, so that the plot does not move under the pointer.
struct Editing {
  GraphPage Page;
  const RegressionView& View;
  Extent Window;
  Study Edited;
  vardune::Plot Plot{};
};

struct Grip {
  int Section = 0;  // numbers
  int Set = 0;
};

int HeldButtons() { return MouseStatus().Buttons & kBothButtons; }

Pixel PixelOf(const Editing& editing, Grip grip) {
  return ToPixel(editing.Plot, SetPoint(editing.Edited.Section(grip.Section), grip.Set));
}

void Redraw(Editing& editing) {
  FillBox(kWholePicture, editing.Page.Background);
  editing.Plot = DrawRegression(editing.Page, editing.Edited, editing.View, editing.Window);
  DrawInstructions("LEFT button changes FLOW, RIGHT button changes STAGE, BOTH buttons change SZF",
                   "Hit <ENTER> to save ALL changes, <ESC> to ABORT, <R> to REFRESH screen");
}

// Redraws, tells of the point that is held, and puts the pointer on it.
void ShowGrip(Editing& editing, Grip grip) {
  const CrossSectionRecord& section = editing.Edited.Section(grip.Section);
  Redraw(editing);
  const int left = editing.Plot.Area.Left;
  const int top = editing.Plot.Area.Bottom + 36;
  const TextStyle style{font::kSmall, ink::kWhite};
  DrawText("XS: " + TrimText(section.SectionName) + "  CAL:" + NumberText(grip.Set) +
               "  Thalweg: " + FormatField(section.Thalweg, "######.##"),
           {left, top}, style);
  DrawText(
      FormatPicture("SZF: #######.##  STG: #######.##  FLOW: #######.##",
                    {section.Szf, section.CalStage[grip.Set - 1], section.GivenFlow[grip.Set - 1]}),
      {left, top + 12}, style);
  const Pixel point = PixelOf(editing, grip);
  MouseMoveTo(point.X, point.Y);
}

// How far from the pointer, each way, a point is picked: 3 pixels, or half of the pointer's cell
// where the pointer can only stand at the cell's centre, so that a point anywhere in the cell can
// be picked.
Pixel Reach() {
  const MouseCell cell = MouseResolution();
  const auto half = [](double size) {
    return std::max(kLeastReach, static_cast<int>(std::ceil(size / 2)));
  };
  return {half(cell.Width), half(cell.Height)};
}

std::optional<Grip> PointUnderPointer(const Editing& editing) {
  const MouseState mouse = MouseStatus();
  const Pixel reach = Reach();
  for (const int number : editing.View.Displayed()) {
    for (const int set : CalibrationSetNumbers(editing.Edited.Section(number))) {
      const Pixel point = PixelOf(editing, {number, set});
      if (std::abs(point.X - mouse.X) <= reach.X && std::abs(point.Y - mouse.Y) <= reach.Y) {
        return Grip{number, set};
      }
    }
  }
  return std::nullopt;
}

// The SZF stays between the thalweg and the lowest measured stage.
void MoveSzf(CrossSectionRecord& section, float szf) {
  szf = std::max(szf, section.Thalweg);
  for (const int set : CalibrationSetNumbers(section)) {
    szf = std::min(szf, section.CalStage[set - 1] - kLeastDepth);
  }
  section.Szf = szf;
}

void MovePoint(Editing& editing, Grip grip, int buttons) {
  CrossSectionRecord& section = editing.Edited.Section(grip.Section);
  const Pixel pointer = PointerInPlot(editing.Plot);
  const Pixel point = PixelOf(editing, grip);
  const WorldPoint target = ToWorld(editing.Plot, pointer);
  const auto flow = static_cast<float>(std::pow(10.0, target.X));
  const auto depth = static_cast<float>(std::pow(10.0, target.Y));
  float& stage = section.CalStage[grip.Set - 1];
  // A pixel is coarser than a measurement, so a value is touched only when its own axis has moved.
  if (buttons == kLeftButton) {
    if (pointer.X != point.X) section.GivenFlow[grip.Set - 1] = flow;
  } else if (pointer.Y != point.Y && buttons == kRightButton) {
    stage = section.Szf + depth;
  } else if (pointer.Y != point.Y) {
    MoveSzf(section, stage - depth);
  }
}

// Until the buttons are let go. Two buttons are never let go at quite the same moment, so once
// both have been down the drag stays one of the SZF.
void Drag(Editing& editing) {
  const std::optional<Grip> grip = PointUnderPointer(editing);
  int buttons = HeldButtons();
  if (grip) ShowGrip(editing, *grip);
  while (HeldButtons() != 0) {
    const MouseState last = MouseStatus();
    WaitForInput(kWaitTicks);
    buttons |= HeldButtons();
    const bool moved = MouseStatus().X != last.X || MouseStatus().Y != last.Y;
    if (!grip || !moved || HeldButtons() == 0) continue;
    MovePoint(editing, *grip, buttons);
    ShowGrip(editing, *grip);
  }
}

void DragUntilDone(Editing& editing) {
  Redraw(editing);
  MouseShow();
  while (true) {
    const KeyCode pressed = key::Upper(WaitForInput(kWaitTicks).value_or(key::kNone));
    if (pressed == key::kEnter || pressed == key::kEsc) break;
    if (pressed == 'R') Redraw(editing);
    if (HeldButtons() != 0) Drag(editing);
  }
  MouseHide();
}

}  // namespace

bool EditWithMouse(ModelApp& app, const GraphPage& page, const RegressionView& view) {
  Editing editing{page, view, RegressionWindow(app.Data.Study, view), app.Data.Study};
  while (true) {
    DragUntilDone(editing);
    if (editing.Edited == app.Data.Study || AskSaveChangesOnGraph(app.Ui) != Answer::kYes) {
      return false;
    }
    ResetTextScreen(app.Ui);
    if (hydraulics::SaveEditedStages(app.Ui, app.Data, app.Levels, editing.Edited)) return true;
    BeginGraphPage(app.Ui);
  }
}

}  // namespace vardune::models::vdkreg
