/*
 * Asks which printer and page orientation to use, waits until the printer is ready, and sends it
 * the picture on the screen. The choice travels as a GraphPrinter, whose number picks the row of
 * page commands put around the screen dump. The questions and the wait are drawn straight over the
 * graph, so the prompt rows are blacked out before the dump starts. Where the page went comes back
 * as text, which the caller hands to ShowWherePrinted.
 */
#include "toolkit/graph/graph_printing.h"

#include "platform/printer.h"
#include "toolkit/graph/graph_boxes.h"
#include "toolkit/graph/page.h"
#include "toolkit/lowlevel/input.h"
#include "toolkit/text/paths.h"
#include "toolkit/ui/text_printing.h"

namespace vardune {
namespace {

struct PageCommands {
  std::string_view Resolution;
  std::string_view Before;
  std::string_view After;
};

// In the order of GraphPrinter. Landscape resets the laser and turns the page, and turns it back.
constexpr PageCommands kPageCommands[] = {
    {" 75", "\033E\r\n\033&l1O\r\n\033*r0F\r\n\r\n\r\n         ", "\r\n\f\033&l0O\033*r3F\033E"},
    {"100", "      ", "\r\n\f"},
    {"", "", "\r\n\f"},
};

// False when the user gives up.
bool AwaitPrinter(Pixel prompt_at) {
  constexpr int kFlashColor = 5;
  DrawText("Ready Printer or hit <CTRL-P> to force or <ESC> to abort...", prompt_at,
           {font::kSmall, ink::kKeys});
  // Each pass redraws the words in the other colour. When no key comes, `code` is empty and
  // matches neither test, so the printer is simply asked again.
  for (bool flash = true; !PrinterReady(); flash = !flash) {
    DrawText("Ready Printer", prompt_at, {font::kSmall, flash ? kFlashColor : ink::kKeys});
    const std::optional<KeyCode> code = WaitForInput(2);
    if (code == key::kEsc) return false;
    if (code == key::Ctrl('P')) break;
  }
  // Reached when the printer is ready or forced. Keys typed during the wait are dropped so that
  // they do not answer a later question.
  FlushKeyboard();
  return true;
}

}  // namespace

std::optional<GraphPrinter> ChooseGraphPrinter(const Ui& ui) {
  GraphBox box{63, 62, BottomRow() > 349 ? 400 : 220};
  GraphicsTextBox(
      "   You may print graph to a HP-compatible laser or Epson-compatible dot-matrix printer.\xFE"
      "   Please choose <L>aser or <D>ot-matrix or <ESC> to cancel",
      box);
  const KeyCode printer = ReadKeyFromSet("LD");
  if (printer == key::kEsc) return std::nullopt;
  if (printer == 'D') return GraphPrinter::kDotMatrix;

  // The empty last line covers the third line of the first question.
  box.Fill = ui.Owner == Program::kQuental ? 2 : 3;
  GraphicsTextBox(
      "Graphics print to HP Laserjet: Please choose orientation... \xFE"
      "<L>andscape (75 DPI), <P>ortrait (100 DPI) or <ESC> to cancel.\xFE ",
      box);
  const KeyCode orientation = ReadKeyFromSet("LP");
  if (orientation == key::kEsc) return std::nullopt;
  return orientation == 'L' ? GraphPrinter::kLaserLandscape : GraphPrinter::kLaserPortrait;
}

std::string PrintGraphScreen(GraphPrinter printer, Shading shading) {
  // With a bottom row of 479 the prompt stands at 469, and rows 469 to 479 are blacked out below.
  const int prompt_row = BottomRow() - 10;
  if (!AwaitPrinter({8, prompt_row})) return "";
  FillBox({0, prompt_row, kPictureWidth - 1, BottomRow()}, ink::kBlack);
  const PageCommands& commands = kPageCommands[static_cast<int>(printer)];
  const auto printed =
      ScreenDumpToPrinter({commands.Resolution, shading}, commands.Before, commands.After);
  // No result means failure and sounds the tones; an empty result returns quietly, with nothing to
  // show.
  if (!printed) {
    SpeakerTone(400, 1);
    SpeakerTone(200, 2);
    return "";
  }
  if (printed->empty()) return "";
  return "   " + WherePrinted(*printed);
}

void ShowWherePrinted(std::string_view where) {
  if (!where.empty()) GraphicsTextBox(where, {63, 62, BottomRow() > 349 ? 400 : 220});
}

}  // namespace vardune
