/*
 * Places, draws and pages framed text boxes, and turns keys into answers. MessageBox and YesNoBox
 * keep the screen, show the text page by page and then read the closing key, while ShowTextBox
 * draws once and returns. Each of them passes its row, width and colours through PlaceBox, so the
 * drawing code works with corrected values.
 */
#include "toolkit/ui/boxes.h"

#include <algorithm>
#include <limits>

#include "toolkit/lowlevel/input.h"
#include "toolkit/lowlevel/text_screen.h"
#include "toolkit/text/texts.h"
#include "toolkit/text/wrap.h"
#include "toolkit/ui/variants.h"

namespace vardune {
namespace {

// Shorter texts draw no box, and the waiting boxes then return without reading a key.
constexpr int kShortestText = 3;
// The frame takes a border and a blank column on each side of the text.
constexpr int kWidestText = kScreenColumns - 4;
constexpr Attribute kShadow = kDarkGray;
constexpr std::string_view kMoreHint = "Hit key for more...";

Answer AskStep(const Ui& ui, const SaveQuestionStyle::Step& step, int row) {
  SpeakerTone(step.Beep);
  return YesNoBox(step.Text, row, step.Width, AlertColors(ui));
}

}  // namespace

BoxColors AlertColors(const Ui& ui) { return {ui.Colors.BoxFrameColor, ui.Colors.BoxTextColor}; }

BoxColors InfoColors(const Ui& ui) { return {ui.Colors.InfoFrameColor, ui.Colors.InfoTextColor}; }

namespace {

// Where a box stands and how many lines fit in it above the status lines.
struct BoxPlace {
  int Row = 0;
  int Width = 0;
  BoxColors Colors;
  int Room() const { return 24 - Row; }
};

BoxPlace PlaceBox(int row, int width, BoxColors colors) {
  // Only a pair of zeros selects the default colours; a single zero is used as given.
  if (colors.Frame == 0 && colors.Text == 0) colors = {};
  // Row 23 becomes 18 and a width of 5 becomes 40. With the row at most 22, Room() is at least 2.
  return {row > 22 ? 18 : std::max(row, 1), width < 8 ? 40 : std::min(width, kWidestText), colors};
}

void DrawLines(const Lines& lines, const BoxPlace& place) {
  const int left = std::max(1, kScreenColumns / 2 - (place.Width + 4) / 2);
  const Rect frame{place.Row, left, place.Row + Count(lines) + 1, left + place.Width + 3};
  // The shadow lies one row down and two columns right of the frame. It must come first, because
  // the frame then covers the part they share.
  SetRectAttribute({frame.Top + 1, frame.Left + 2, frame.Bottom + 1, frame.Right + 2}, kShadow);
  ClearRect(frame, place.Colors.Frame);
  DrawBox(frame, BoxStyle::kDoubleAcross, place.Colors.Frame);
  int row = place.Row;
  for (const std::string& line : lines) FastPrint(line, ++row, left + 2, place.Colors.Text);
}

// A text longer than the room below its row is shown a page at a time, each closed by any key,
// so that every line is seen. The last page is left on the screen for the caller's key.
void ShowEveryPage(std::string_view text, const BoxPlace& place) {
  const Lines lines = WrapText(text, place.Width, std::numeric_limits<int>::max());
  // One line of each page but the last goes to the hint. On row 18 there is room for 6 lines, so
  // 14 lines show as 5, 5 and 4.
  const int page = std::max(place.Room() - 1, 1);
  int first = 0;
  for (; Count(lines) - first > place.Room(); first += page) {
    // Living for one pass, it puts the screen back before the next page, so a shorter last page
    // leaves no rows of a longer one around it.
    const ScreenKeeper keeper;
    Lines shown(lines.begin() + first, lines.begin() + first + page);
    shown.push_back(PadLeft(kMoreHint, place.Width));
    DrawLines(shown, place);
    ReadKeyCode();
  }
  DrawLines(Lines(lines.begin() + first, lines.end()), place);
}

}  // namespace

void ShowTextBox(std::string_view text, int row, int width, BoxColors colors) {
  HideCursor();
  if (Count(text) < kShortestText) return;
  const BoxPlace place = PlaceBox(row, width, colors);
  // Lines beyond the room are dropped here, as no key is read to turn pages.
  DrawLines(WrapText(text, place.Width, place.Room()), place);
}

namespace {

void ShowWaitingBox(std::string_view text, int row, int width, BoxColors colors) {
  HideCursor();
  if (Count(text) < kShortestText) return;
  ShowEveryPage(text, PlaceBox(row, width, colors));
}

}  // namespace

KeyCode MessageBox(std::string_view text, int row, int width, BoxColors colors) {
  const ScreenKeeper keeper;
  ShowWaitingBox(text, row, width, colors);
  return Count(text) < kShortestText ? key::kNone : ReadKeyCode();
}

Answer YesNoBox(std::string_view text, int row, int width, BoxColors colors) {
  const ScreenKeeper keeper;
  ShowWaitingBox(text, row, width, colors);
  return Count(text) < kShortestText ? Answer::kNo : GetYesNoKey();
}

Answer GetYesNoKey() {
  const KeyCode code = ReadKeyFromSet("YN");
  if (code == key::kEsc) return Answer::kCancel;
  return code == 'Y' ? Answer::kYes : Answer::kNo;
}

Answer AskSaveChanges(const Ui& ui) {
  const SaveQuestionStyle& question = VariantOf(ui.Owner).SaveQuestion;
  // Yes or Cancel ends the matter at once. After a No, the answer to the second question is the
  // result, so a Yes there still counts.
  const Answer first = AskStep(ui, question.First, 9);
  return first == Answer::kNo ? AskStep(ui, question.Second, 12) : first;
}

void NoFileOpenMessage(const Ui& ui) {
  MessageBox("You must open or create a VDK file first. Use LOAD or NEW from the File Menu. ", 6,
             52, AlertColors(ui));
}

}  // namespace vardune
