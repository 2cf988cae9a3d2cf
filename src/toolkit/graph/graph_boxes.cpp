/*
 * Puts text boxes, yes/no questions and a one-line number editor over a graph by drawing straight
 * onto the picture. The message and question functions sound a tone, draw through GraphicsTextBox
 * and then wait for a key; none of them restores what the box covered, so that is left to the
 * caller. The editor repaints its whole line on every pass instead.
 */
#include "toolkit/graph/graph_boxes.h"

#include <algorithm>

#include "toolkit/graph/page.h"
#include "toolkit/lowlevel/input.h"
#include "toolkit/text/texts.h"
#include "toolkit/text/wrap.h"
#include "toolkit/ui/variants.h"

namespace vardune {
namespace {

constexpr int kCharacterWidth = 8;
constexpr int kLineHeight = 13;
constexpr int kSmallLineHeight = 10;
constexpr int kPadding = 4;
constexpr int kWidestBox = 76;
constexpr int kMostLines = 30;
constexpr int kCursorColor = 14;

// A box of 76 characters starts at 312 - 304 = 8.
int CenteredLeft(int width) { return 312 - width * kCharacterWidth / 2; }

// In one ink a coloured fill is as bright as its text.
GraphBox Legible(GraphBox box) {
  const Display& display = TheDisplay();
  box.Fill = VisibleColor(box.Fill);
  // Compares palette entries, not colour numbers, because two different numbers can show the same
  // colour.
  const bool alike = display.Palette.at(box.Fill) == display.Palette.at(box.TextColor);
  if (box.Fill != ink::kBlack && (IsMonochrome(display.Mode) || alike)) box.TextColor = ink::kBlack;
  return box;
}

bool MayAppend(KeyCode code, std::string_view text, bool whole_number) {
  if (code >= '0' && code <= '9') return true;
  if (whole_number) return false;
  return (code == '-' && text.empty()) || (code == '.' && text.find('.') == std::string::npos);
}

}  // namespace

void GraphicsTextBox(std::string_view text, GraphBox box) {
  // Nothing is drawn for fewer than two characters, though GraphMessage still sounds and waits.
  if (text.size() < 2) return;
  box = Legible(box);
  box.Width = std::min(box.Width, Count(text));
  if (box.Width < 1) {
    box.Width = std::min(Count(text), kWidestBox);
    if (box.X < 1) box.X = CenteredLeft(box.Width);
  }
  box.X = std::max(box.X, 1);

  const std::vector<std::string> lines = WrapText(text, box.Width, kMostLines);
  // Five lines need 5 * 13 + 8 = 73 rows. Only when the medium font cannot fit the screen at all
  // does the small one step in; a low position alone just moves the box up.
  const bool fits = Count(lines) * kLineHeight + 2 * kPadding < BottomRow();
  const int line_height = fits ? kLineHeight : kSmallLineHeight;
  const int height = Count(lines) * line_height + 2 * kPadding;
  const int top = std::min(box.Y, BottomRow() - 1 - height);
  const int right = box.X + box.Width * kCharacterWidth + 2 * kPadding;
  FillBox({box.X - 1, top - 1, right + 1, top + height + 1}, ink::kBlack);
  FillBox({box.X, top, right, top + height}, box.Fill);
  int y = top + kPadding;
  for (const std::string& line : lines) {
    DrawText(line, {box.X + kPadding, y}, {fits ? font::kMedium : font::kSmall, box.TextColor});
    y += line_height;
  }
}

KeyCode GraphMessage(std::string_view text, GraphBox box, Tone tone) {
  SpeakerTone(tone);
  GraphicsTextBox(text, box);
  return ReadKeyCode();
}

KeyCode GraphHelpBox(std::string_view text, int width, int y) {
  // The left edge is worked out here because GraphicsTextBox centres only a box without a given
  // width. It uses the width that the box will shrink to for a short text.
  return GraphMessage(text, {width, CenteredLeft(std::min(width, Count(text))), y});
}

Answer AskSaveChangesOnGraph(const Ui& ui) {
  const SaveQuestionStyle& question = VariantOf(ui.Owner).SaveQuestion;
  const auto ask = [&question](const SaveQuestionStyle::Step& step, int x, int y) {
    SpeakerTone(step.Beep);
    GraphicsTextBox(step.Text,
                    {step.Width, x, y, question.GraphFillColor, question.GraphTextColor});
    return GetYesNoKey();
  };
  const Answer answer = ask(question.First, 120, 100);
  // Only a No leads to the second question, whose answer then counts; any other first answer is
  // returned at once.
  return answer == Answer::kNo ? ask(question.Second, 100, 140) : answer;
}

std::optional<std::string> EditGraphNumber(const NumberEntry& entry, std::string text) {
  const auto show = [&](bool cursor) {
    FillBox({0, entry.At.Y, kPictureWidth - 1, entry.At.Y + kLineHeight}, entry.Background);
    const int x =
        DrawText(std::string(entry.Prompt) + text, entry.At, {font::kMedium, ink::kWhite});
    if (cursor) DrawText("_", {x, entry.At.Y}, {font::kMedium, kCursorColor});
  };
  // A pass without input also flips the cursor, which makes it blink. A text that already has
  // Length characters skips the loop and is accepted as it stands.
  for (bool cursor = true; Count(text) < entry.Length; cursor = !cursor) {
    show(cursor);
    const KeyCode code = WaitForInput(1).value_or(key::kNone);
    if (code == key::kEsc) return std::nullopt;
    if (code == key::kEnter) break;
    if ((code == key::kBackspace || code == key::kLeft) && !text.empty()) text.pop_back();
    if (MayAppend(code, text, entry.WholeNumber)) text += static_cast<char>(code);
  }
  show(false);
  return text;
}

}  // namespace vardune
