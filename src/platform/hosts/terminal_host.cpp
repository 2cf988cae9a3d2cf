#include "platform/hosts/terminal_host.h"

#define NCURSES_NOMACROS
#include <curses.h>
#include <langinfo.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <span>
#include <string>

#include "platform/code_page.h"
#include "platform/disk/files.h"
#include "platform/hosts/live_host.h"
#include "platform/hosts/terminal_input.h"
#include "platform/hosts/terminal_modes.h"
#include "platform/hosts/terminal_picture.h"
#include "platform/hosts/terminal_rescue.h"
#include "platform/hosts/terminal_text.h"
#include "platform/rendering.h"

namespace vardune {
namespace {

constexpr char kPictureFile[] = "SCREEN.PNG";
constexpr Duration kEscapePause{25};

// Asks for keys such as Ctrl-Enter, which have no code of their own otherwise.
constexpr char kReportModifiers[] = "\x1B[>4;2m";
constexpr char kReportMouse[] = "\x1B[?1003h\x1B[?1006h";
constexpr char kForgetMouse[] = "\x1B[?1003l\x1B[?1006l";
constexpr char kBlockCursor[] = "\x1B[1 q";
constexpr char kUnderlineCursor[] = "\x1B[3 q";

// Undoes the above. The rescue also does what curses would: plain text, a cursor, the main screen.
constexpr char kReset[] = "\x1B[>4m\x1B[?1003l\x1B[?1006l\x1B[0 q";
constexpr char kRescueReset[] = "\x1B[>4m\x1B[?1003l\x1B[?1006l\x1B[0 q\x1B[m\x1B[?25h\x1B[?1049l";

void Send(const char* sequence) {
  std::fputs(sequence, stdout);
  std::fflush(stdout);
}

// Whether the user's own locale is UTF-8, and so the terminal likely to show any character.
bool UseUnicode() {
  std::setlocale(LC_CTYPE, "");
  if (std::string_view(nl_langinfo(CODESET)) == "UTF-8") return true;
  std::setlocale(LC_CTYPE, "C.UTF-8");
  return false;
}

// The terminal's colour number for each index of a palette.
using ColorNumbers = std::array<int, 16>;

ColorNumbers NumbersOf(const std::array<Rgb, 16>& palette) {
  ColorNumbers numbers;
  std::ranges::transform(palette, numbers.begin(),
                         [](Rgb color) { return TerminalColor(color, COLORS >= 256); });
  return numbers;
}

void PutCell(int row, int column, char32_t point, int foreground, int background, attr_t style) {
  constexpr int kBright = 8;
  if (COLORS < 16) {
    if (foreground >= kBright) style |= A_BOLD;
    foreground %= kBright;
    background %= kBright;
  }
  if (!has_colors() && background > foreground) style |= A_REVERSE;
  int pair = has_colors() ? alloc_pair(foreground, background) : 0;
  const wchar_t text[] = {static_cast<wchar_t>(point), L'\0'};
  cchar_t cell;
  setcchar(&cell, text, style, 0, &pair);
  mvadd_wch(row, column, &cell);
}

class TerminalHost : public LiveHost {
 public:
  TerminalHost(SCREEN* screen, bool has_braille);
  ~TerminalHost() override;

  void ShowPointer(bool shown) override {
    pointer_shown_ = shown;
    Invalidate();
  }

  // The cells of the display as last shown.
  MouseCell PointerCell() const override {
    return {static_cast<double>(kPictureWidth) / columns_,
            static_cast<double>(MouseRows()) / rows_};
  }

 private:
  void Show(const Display& display) override;
  void Gather(std::optional<Duration> limit) override;
  void Sound(Tone tone) override {
    if (tone.Frequency != 0) beep();
  }

  void BeforeHandOver(std::string_view executable) override;
  void BeforeEnd() override { handing_over_ = false; }

  void ShowTooSmall();
  void ShowText(const Display& display);
  void ShowPreview(const Display& display);
  void ShowDots(const Image& picture, std::span<const PictureText> texts,
                const ColorNumbers& colors);
  void ShowHalfBlocks(const Image& picture, std::span<const PictureText> texts,
                      const ColorNumbers& colors);
  void FollowSize();
  bool ReadBytes(std::optional<Duration> limit);

  SCREEN* screen_;
  bool has_braille_;
  std::string unread_;
  bool pointer_shown_ = false;
  bool is_too_small_ = false;
  bool handing_over_ = false;  // Until the program goes on: the next program may be missing.

  // The cells that the display takes up, for placing the mouse.
  int top_ = 0;
  int columns_ = kScreenColumns;
  int rows_ = kScreenRows;
};

TerminalHost::TerminalHost(SCREEN* screen, bool has_braille)
    : screen_(screen), has_braille_(has_braille) {
  raw();
  nonl();
  noecho();
  typeahead(-1);
  start_color();
  use_default_colors();
  refresh();
  Send(kReportModifiers);
}

TerminalHost::~TerminalHost() {
  Send(kReset);
  endwin();
  if (!handing_over_) RestoreUserTerminalModes();
  delscreen(screen_);
  DisarmTerminalRescue();
}

// The terminal stays raw from here until the next program takes it, for curses gives back what it
// takes for the shell's settings.
void TerminalHost::BeforeHandOver(std::string_view executable) {
  LiveHost::BeforeHandOver(executable);
  def_shell_mode();
  PassUserTerminalModesOn();
  handing_over_ = true;
}

void TerminalHost::Show(const Display& display) {
  const bool is_text = display.Mode == ScreenMode::kText;
  FollowSize();
  erase();
  is_too_small_ = COLS < kScreenColumns || LINES < kScreenRows - 1;
  if (is_too_small_) {
    ShowTooSmall();
  } else if (is_text) {
    ShowText(display);
  } else {
    ShowPreview(display);
  }
  curs_set(is_text && !is_too_small_ && display.TextCursor.Shape != CursorShape::kHidden);
  refresh();
  Send(display.TextCursor.Shape == CursorShape::kBlock ? kBlockCursor : kUnderlineCursor);
  // Otherwise the mouse stays with the terminal, for selecting text.
  Send(!is_too_small_ && (pointer_shown_ || !is_text) ? kReportMouse : kForgetMouse);
}

// Shown in place of the screen, which would not fit. The program waits meanwhile, for input is not
// passed on.
void TerminalHost::ShowTooSmall() {
  const std::string text = "Terminal too small: make it at least " +
                           std::to_string(kScreenColumns) + " x " +
                           std::to_string(kScreenRows - 1) + " (now " + std::to_string(COLS) +
                           " x " + std::to_string(LINES) + ").";
  mvaddnstr(0, 0, text.c_str(), COLS);
}

// A terminal of 24 lines loses the title line rather than the key hints at the bottom.
void TerminalHost::ShowText(const Display& display) {
  top_ = std::min(LINES - kScreenRows, 0);
  columns_ = kScreenColumns;
  rows_ = kScreenRows;
  const ColorNumbers colors = NumbersOf(display.Palette);
  for (int row = -top_; row < kScreenRows; ++row) {
    for (int column = 0; column < kScreenColumns; ++column) {
      const auto [character, color] = display.Cells[row * kScreenColumns + column];
      PutCell(top_ + row, column, ToCodePoint(character), colors[ForegroundOf(color)],
              colors[BackgroundOf(color, display.Blinking)],
              display.Blinking && color & kBlinkBit ? A_BLINK : A_NORMAL);
    }
  }
  move(top_ + display.TextCursor.Row - 1, display.TextCursor.Column - 1);
}

void TerminalHost::ShowPreview(const Display& display) {
  const Image picture = RenderDisplay(display);
  top_ = 0;
  if (has_braille_) {
    ShowDots(picture, display.Texts, NumbersOf(display.Palette));
  } else {
    ShowHalfBlocks(picture, display.Texts, NumbersOf(display.Palette));
  }
  const bool kept = static_cast<bool>(SaveFile(kPictureFile, EncodePng(picture)));
  mvprintw(LINES - 1, 0, "Preview. The full picture %s %s", kept ? "is in" : "could not be kept as",
           kPictureFile);
}

// Each cell shows 2 x 4 dots in one colour on its own ground, or a character of a text.
void TerminalHost::ShowDots(const Image& picture, std::span<const PictureText> texts,
                            const ColorNumbers& colors) {
  columns_ = std::clamp(COLS, 1, picture.Width / 2);
  rows_ = std::clamp(LINES - 1, 1, picture.Height / 4);
  const std::vector<DotCell> dots = ToDots(WithoutTexts(picture, texts), columns_, rows_);
  for (int row = 0; row < rows_; ++row) {
    for (int column = 0; column < columns_; ++column) {
      const DotCell cell = dots[row * columns_ + column];
      PutCell(row, column, cell.Character, colors[cell.Color], colors[cell.Background], A_NORMAL);
    }
  }
  for (const TextCell& text : PlaceTexts(picture, texts, columns_, rows_)) {
    const int background = dots[text.Row * columns_ + text.Column].Background;
    PutCell(text.Row, text.Column, text.Character, colors[text.Color], colors[background],
            A_NORMAL);
  }
}

// Where braille may be missing: each cell shows two dots, one above the other, or a character.
void TerminalHost::ShowHalfBlocks(const Image& picture, std::span<const PictureText> texts,
                                  const ColorNumbers& colors) {
  columns_ = std::clamp(COLS, 1, picture.Width);
  rows_ = std::clamp(LINES - 1, 1, picture.Height / 2);
  const Image dots = ShrinkImage(WithoutTexts(picture, texts), columns_, 2 * rows_);
  for (int row = 0; row < rows_; ++row) {
    for (int column = 0; column < columns_; ++column) {
      const int upper = dots.Pixels[2 * row * columns_ + column];
      const int lower = dots.Pixels[(2 * row + 1) * columns_ + column];
      PutCell(row, column, upper == lower ? U' ' : U'▀', colors[upper], colors[lower], A_NORMAL);
    }
  }
  for (const TextCell& text : PlaceTexts(picture, texts, columns_, rows_)) {
    const int background = dots.Pixels[(2 * text.Row + 1) * columns_ + text.Column];
    PutCell(text.Row, text.Column, text.Character, colors[text.Color], colors[background],
            A_NORMAL);
  }
}

void TerminalHost::FollowSize() {
  winsize size{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_row == 0) return;
  if (is_term_resized(size.ws_row, size.ws_col)) resizeterm(size.ws_row, size.ws_col);
}

void TerminalHost::Gather(std::optional<Duration> limit) {
  handing_over_ = false;
  bool more = ReadBytes(limit);
  if (is_too_small_) unread_.clear();
  while (!unread_.empty()) {
    for (const auto& [code, mouse] : TakeTerminalInput(unread_, !more)) {
      QueueKey(code);
      if (!mouse) continue;
      QueueMouse(
          MouseAt((mouse->X + 0.5) / columns_, (mouse->Y - top_ + 0.5) / rows_, mouse->Buttons));
    }
    more = ReadBytes(unread_.empty() ? Duration{} : kEscapePause);
  }
}

bool TerminalHost::ReadBytes(std::optional<Duration> limit) {
  pollfd keyboard{.fd = STDIN_FILENO, .events = POLLIN};
  const int ready = poll(&keyboard, 1, limit ? static_cast<int>(limit->count()) : -1);
  if (ready < 0) Invalidate();  // A signal: the terminal was resized, or the program resumed.
  if (ready <= 0) return false;
  char bytes[4096];
  const ssize_t count = read(STDIN_FILENO, bytes, sizeof bytes);
  if (count < 0 && (errno == EINTR || errno == EAGAIN)) return false;
  if (count <= 0) std::exit(EXIT_FAILURE);  // The terminal is gone.
  unread_.append(bytes, count);
  return true;
}

}  // namespace

std::unique_ptr<Host> OpenTerminalHost() {
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) return nullptr;
  const bool has_braille = UseUnicode();
  ArmTerminalRescue(kRescueReset);
  SCREEN* screen = newterm(nullptr, stdout, stdin);
  if (screen == nullptr) screen = newterm("xterm-256color", stdout, stdin);
  if (screen != nullptr) return std::make_unique<TerminalHost>(screen, has_braille);
  DisarmTerminalRescue();
  return nullptr;
}

}  // namespace vardune
