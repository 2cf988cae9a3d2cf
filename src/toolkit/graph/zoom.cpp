/*
 * Lets the user drag a box by polling the mouse between short waits, then converts its corners to
 * data units. DragZoomBox shows the pointer only while DragBox runs and hides it before looking at
 * the result. Both corners come from PointerInPlot, so the box stays inside the frame.
 */
#include "toolkit/graph/zoom.h"

#include <algorithm>

#include "platform/keyboard.h"
#include "platform/mouse.h"

namespace vardune {
namespace {

constexpr double kSmallestSide = 0.2;
constexpr int kWaitTicks = 18;

bool ButtonHeld() { return (MouseStatus().Buttons & kLeftButton) != 0; }
bool EscapeEndsWait() { return WaitForInput(kWaitTicks) == key::kEsc; }

std::optional<PixelBox> DragBox(const Plot& plot) {
  // Waits before it looks at the button, since the mouse state is the one of the last wait.
  do {
    if (EscapeEndsWait()) return std::nullopt;
  } while (!ButtonHeld());
  const Pixel start = PointerInPlot(plot);
  while (ButtonHeld()) {
    const PixelBox box = BoxBetween(start, PointerInPlot(plot));
    FillBox(box, VisibleColor(ink::kDark), RasterOp::kXor);
    const bool cancelled = EscapeEndsWait();
    // A second XOR with the same box and colour restores the picture. It comes before the test for
    // Esc, so that cancelling leaves no box behind.
    FillBox(box, VisibleColor(ink::kDark), RasterOp::kXor);
    if (cancelled) return std::nullopt;
  }
  return BoxBetween(start, PointerInPlot(plot));
}

}  // namespace

KeyLine ZoomKey(const Ui& ui) { return ui.MousePresent ? KeyLine{"  < >oom", "   Z"} : KeyLine{}; }

std::optional<Extent> DragZoomBox(const Plot& plot) {
  DrawInstructions("Move mouse cursor to start, press button, drag to end and let go.",
                   "Or hit <ESC> before or while mouse button is pressed to cancel.");
  MouseMoveTo(plot.Area.Left + 1, plot.Area.Top + 1);
  MouseShow();
  const std::optional<PixelBox> box = DragBox(plot);
  MouseHide();
  if (!box) return std::nullopt;

  Extent zoom;
  zoom.Include(ToWorld(plot, {box->Left, box->Bottom}));
  zoom.Include(ToWorld(plot, {box->Right, box->Top}));
  // Both sides must be long enough, so a tall but very thin box is refused too.
  if (zoom.X.Span() > kSmallestSide && zoom.Y.Span() > kSmallestSide) return zoom;
  SpeakerTone(300, 2);
  return std::nullopt;
}

Pixel PointerInPlot(const Plot& plot) {
  const MouseState mouse = MouseStatus();
  // Stays one pixel inside the frame: with edges at 100 and 300, a pointer at 50 gives 101.
  return {std::max(plot.Area.Left + 1, std::min(mouse.X, plot.Area.Right - 1)),
          std::max(plot.Area.Top + 1, std::min(mouse.Y, plot.Area.Bottom - 1))};
}

}  // namespace vardune
