#include "toolkit/ui/boxes.h"

#include <algorithm>

#include "toolkit/lowlevel/input.h"
#include "toolkit/lowlevel/text_screen.h"
#include "toolkit/text/texts.h"
#include "toolkit/text/wrap.h"
#include "toolkit/ui/variants.h"

namespace vardune {
namespace {

constexpr int kShortestText = 3;
constexpr int kWidestText = kScreenColumns - 4;
constexpr Attribute kShadow = kDarkGray;

Answer AskStep(const Ui& ui, const SaveQuestionStyle::Step& step, int row) {
  SpeakerTone(step.Beep);
  return YesNoBox(step.Text, row, step.Width, AlertColors(ui));
}

}  // namespace

BoxColors AlertColors(const Ui& ui) { return {ui.Colors.BoxFrameColor, ui.Colors.BoxTextColor}; }

BoxColors InfoColors(const Ui& ui) { return {ui.Colors.InfoFrameColor, ui.Colors.InfoTextColor}; }

void ShowTextBox(std::string_view text, int row, int width, BoxColors colors) {
  HideCursor();
  if (Count(text) < kShortestText) return;
  if (colors.Frame == 0 && colors.Text == 0) colors = {};
  width = width < 8 ? 40 : std::min(width, kWidestText);
  row = row > 22 ? 18 : std::max(row, 1);

  const Lines lines = WrapText(text, width, 24 - row);
  const int left = std::max(1, kScreenColumns / 2 - (width + 4) / 2);
  const Rect frame{row, left, row + Count(lines) + 1, left + width + 3};
  SetRectAttribute({frame.Top + 1, frame.Left + 2, frame.Bottom + 1, frame.Right + 2}, kShadow);
  ClearRect(frame, colors.Frame);
  DrawBox(frame, BoxStyle::kDoubleAcross, colors.Frame);
  for (const std::string& line : lines) FastPrint(line, ++row, left + 2, colors.Text);
}

KeyCode MessageBox(std::string_view text, int row, int width, BoxColors colors) {
  const ScreenKeeper keeper;
  ShowTextBox(text, row, width, colors);
  return Count(text) < kShortestText ? key::kNone : ReadKeyCode();
}

Answer YesNoBox(std::string_view text, int row, int width, BoxColors colors) {
  const ScreenKeeper keeper;
  ShowTextBox(text, row, width, colors);
  return Count(text) < kShortestText ? Answer::kNo : GetYesNoKey();
}

Answer GetYesNoKey() {
  const KeyCode code = ReadKeyFromSet("YN");
  if (code == key::kEsc) return Answer::kCancel;
  return code == 'Y' ? Answer::kYes : Answer::kNo;
}

Answer AskSaveChanges(const Ui& ui) {
  const SaveQuestionStyle& question = VariantOf(ui.Owner).SaveQuestion;
  const Answer first = AskStep(ui, question.First, 9);
  return first == Answer::kNo ? AskStep(ui, question.Second, 12) : first;
}

void NoFileOpenMessage(const Ui& ui) {
  MessageBox("You must open or create a VDK file first. Use LOAD or NEW from the File Menu. ", 6,
             52, AlertColors(ui));
}

}  // namespace vardune
