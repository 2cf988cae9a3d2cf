#include "toolkit/ui/viewer.h"

#include <algorithm>
#include <functional>

#include "platform/keyboard.h"
#include "platform/speaker.h"
#include "toolkit/lowlevel/console.h"
#include "toolkit/lowlevel/pick_lists.h"
#include "toolkit/text/text_file.h"
#include "toolkit/text/texts.h"
#include "toolkit/ui/boxes.h"
#include "toolkit/ui/prompts.h"
#include "toolkit/ui/variants.h"

namespace vardune {
namespace {

constexpr int kMaxLines = 16384;
constexpr Tone kViewerTone{200, 2};

// The lines first .. first + count - 1 of a text, fewer at its end.
using LineReader = std::function<Lines(int first, int count)>;

LineReader LinesIn(const Lines& lines) {
  return [&lines](int first, int count) {
    const auto begin = lines.begin() + std::clamp(first, 0, Count(lines));
    return Lines(begin, lines.begin() + std::clamp(first + count, 0, Count(lines)));
  };
}

struct Page;

// Before each key: brings the page's count of lines up to date with its text, and tells whether
// the text can still be shown (when not, it has said why).
using TextFollower = std::function<bool(Page& page)>;

// A window on a text, which holds only the lines in sight; Line and Column are the indices of its
// top left character.
struct Page {
  LineReader Read;
  int LineCount;
  Rect Window;
  int LastColumn;  // As far as Right goes.
  int EndWidth;    // How much of the longest line End leaves in sight.
  int Line = 0;
  int Column = 0;
  Lines Shown;
  TextFollower Follow = [](Page&) { return true; };

  int Rows() const { return Window.Bottom - Window.Top + 1; }
  int LastLine() const { return std::max(0, LineCount - Rows()); }
};

int LongestLine(const Lines& lines, int first, int count) {
  int longest = 0;
  for (int index = first; index < std::min(first + count, Count(lines)); ++index) {
    longest = std::max(longest, Count(lines[index]));
  }
  return longest;
}

void Move(Page& page, KeyCode code) {
  if (code == key::kDown) ++page.Line;
  if (code == key::kUp) --page.Line;
  if (code == key::kPgDn) page.Line += page.Rows();
  if (code == key::kPgUp) page.Line -= page.Rows();
  if (code == key::kCtrlHome) page.Line = 0;
  if (code == key::kCtrlEnd) page.Line = page.LastLine();
  if (code == key::kRight) ++page.Column;
  if (code == key::kLeft) --page.Column;
  if (code == key::kHome || code == key::kCtrlHome || code == key::kCtrlEnd) page.Column = 0;
  page.Line = std::clamp(page.Line, 0, page.LastLine());
  page.Shown = page.Read(page.Line, page.Rows());
  if (code == key::kEnd) {
    page.Column = LongestLine(page.Shown, 0, page.Rows()) - page.EndWidth;
  }
  page.Column = std::clamp(page.Column, 0, std::max(0, page.LastColumn));
}

void Draw(const Page& page) { ShowTextWindow(page.Shown, 0, page.Column, page.Window, 7); }

void Browse(Page page, std::initializer_list<KeyCode> exit_keys) {
  FlushKeyboard();
  page.Shown = page.Read(page.Line, page.Rows());
  while (true) {
    Draw(page);
    const KeyCode code = WaitForKey();
    if (std::ranges::count(exit_keys, code) > 0 || !page.Follow(page)) return;
    Move(page, code);
  }
}

// The name on the top row, and the keys on the bottom one, which a terminal of 24 lines keeps too.
void ShowNameAndKeys(const Ui& ui, std::string_view name) {
  ClearScreen();
  HideCursor();
  FastPrint(Repeat(kRuleCharacter, kScreenColumns), 1, 1, kDarkGray);
  PrintCentered(" " + std::string(name) + " ", 1, kWhite);
  FastPrint(
      PadRight(
          " <ESC> Leave   \x18\x19 <PgUp> <PgDn> <Ctrl-Home> <Ctrl-End>   \x1B\x1A <Home> <End>",
          kScreenColumns),
      kScreenRows, 1, ui.Colors.StatusLineColor);
}

void Refuse(const std::string& text) {
  SpeakerTone(kViewerTone);
  MessageBox(text, 8, 60, {15, 7});
}

void RefuseBinary(const ViewerStyle& style) {
  Refuse(std::string(style.BinaryText) + (style.SaysHitKey ? "Hit key..." : ""));
}

void ReportTooManyLines(const ViewerStyle& style) {
  std::string text = " Not enough memory to read entire file. ";
  if (style.SaysHitKey) text += "Hit key... ";
  if (!style.Terse) SpeakerTone(kViewerTone);
  MessageBox(text, 12, Count(text), style.TableFullColors);
}

Page PageOf(LineReader read, int line_count, const ViewerStyle& style) {
  return {std::move(read), line_count, FullRows(2, kScreenRows - 1), style.LongestLine - 76, 77};
}

// Whether a file that has been opened or indexed again can be shown; if not, the box says why.
bool CanShow(const Result<TextFile>& file, std::string_view path, const ViewerStyle& style) {
  if (!file) {
    Refuse("   Error opening " + std::string(path) + (style.SaysHitKey ? ". Hit key..." : ""));
    return false;
  }
  if (file->HasLongLine()) RefuseBinary(style);
  return !file->HasLongLine();
}

// A file that has changed since it was indexed is indexed again, and the page goes on where it was
// as far as the file now reaches. Lines that can no longer be reached are told once.
TextFollower FollowFile(Result<TextFile>& file, std::string_view path, const ViewerStyle& style) {
  return [&file, path, &style, was_cut = file->IsCut()](Page& page) mutable {
    const Result<bool> changed = file->Refresh();
    if (changed && !*changed) return true;
    if (!changed) file = changed.Error();
    if (!CanShow(file, path, style)) return false;
    page.LineCount = file->Count();
    if (file->IsCut() && !was_cut) {
      page.Line = std::clamp(page.Line, 0, page.LastLine());
      page.Shown = page.Read(page.Line, page.Rows());
      Draw(page);
      ReportTooManyLines(style);
    }
    was_cut = file->IsCut();
    return true;
  };
}

// A text of more lines than the viewer reaches shows its first page before it says so.
void BrowseText(Page page, bool is_cut, const ViewerStyle& style) {
  if (is_cut) {
    page.Shown = page.Read(page.Line, page.Rows());
    Draw(page);
    ReportTooManyLines(style);
  }
  Browse(std::move(page), {key::kEsc});
}

}  // namespace

// Only a page of the file is in memory at a time, under an index of where its lines start.
void ViewTextFile(const Ui& ui, std::string_view path) {
  const ViewerStyle& style = VariantOf(ui.Owner).Viewer;
  ShowNameAndKeys(ui, path);
  Result<TextFile> file = TextFile::Open(path, kMaxLines, style.LongestLine);
  if (!CanShow(file, path, style)) return;
  const LineReader read = [&file](int first, int count) {
    return file->Read(first, count).ValueOr({});
  };
  Page page = PageOf(read, file->Count(), style);
  page.Follow = FollowFile(file, path, style);
  BrowseText(std::move(page), file->IsCut(), style);
}

void ViewLines(const Ui& ui, std::string_view name, Lines lines) {
  const ViewerStyle& style = VariantOf(ui.Owner).Viewer;
  ShowNameAndKeys(ui, name);
  if (LongestLine(lines, 0, kMaxLines) > style.LongestLine) return RefuseBinary(style);
  const bool is_cut = Count(lines) > kMaxLines;
  if (is_cut) lines.resize(kMaxLines);
  BrowseText(PageOf(LinesIn(lines), Count(lines), style), is_cut, style);
}

void ViewHelpLines(Lines lines) {
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  if (Count(lines) < 2) return;
  ClearScreen();
  HideCursor();
  const int last_column = LongestLine(lines, 0, Count(lines)) - kScreenColumns;
  Browse({LinesIn(lines), Count(lines), Rect{}, last_column, kScreenColumns},
         {key::kEsc, key::kEnter, 'Q', 'q'});
}

void ViewTextFileDialog(const Ui& ui) {
  const std::optional<std::string> path = EditPath(ui, ui.DataPath, " View an ASCII text file: ");
  if (!path) return;
  const std::optional<std::string> mask = EditFileMask(ui, "*.*");
  if (!mask) return;
  while (const auto name = PickFile(ui, " Choose text file to VIEW...", *path, *mask)) {
    ViewTextFile(ui, *path + *name);
  }
}

}  // namespace vardune
