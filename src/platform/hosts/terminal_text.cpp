#include "platform/hosts/terminal_text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <tuple>
#include <utility>

#include "platform/code_page.h"
#include "platform/picture_text.h"

namespace vardune {
namespace {

constexpr int kGlyphWidth = 8;
constexpr int kMostShift = 3;  // Rows that a line moves to keep clear of another.

// What a cell of a line shows: a character, a blank between characters, or nothing.
struct Letter {
  char Character = '\0';
  int Color = 0;
};

// The texts written across the picture from one place, as one line: a key line and its keys.
struct Line {
  int Left = 0;
  int Top = 0;
  int Height = 0;
  int Step = 0;
  std::vector<Letter> Letters;  // From the first place.
  std::vector<int> Columns;     // The cell of each letter.
  int Nearest = 0;              // The row nearest its middle.
  int Row = 0;
};

// The pixels of a character's glyph that still have its colour, and the commonest colour of the
// others under it.
struct GlyphPixels {
  std::vector<std::size_t> Places;
  int Around = 0;
};

GlyphPixels PixelsOf(const Image& picture, const PictureText& text, int index) {
  const Pixel corner = GlyphCorner(text, index);
  std::array<int, 16> counts{};
  GlyphPixels glyph;
  for (int row = 0; row < text.Height; ++row) {
    for (int column = 0; column < kGlyphWidth; ++column) {
      const int x = corner.X + column;
      const int y = corner.Y + row;
      if (x < 0 || x >= picture.Width || y < 0 || y >= picture.Height) continue;
      const std::size_t place = static_cast<std::size_t>(y) * picture.Width + x;
      const bool is_glyph = text.Glyphs[index * text.Height + row] & 0x80 >> column;
      if (is_glyph && picture.Pixels[place] == text.Color) {
        glyph.Places.push_back(place);
      } else {
        ++counts[picture.Pixels[place] & 15];
      }
    }
  }
  glyph.Around = static_cast<int>(std::ranges::max_element(counts) - counts.begin());
  return glyph;
}

// The characters still drawn and to be seen: not of the colour around them.
std::vector<int> ShownCharacters(const Image& picture, const PictureText& text) {
  std::vector<int> shown;
  for (int index = 0; index < static_cast<int>(text.Characters.size()); ++index) {
    if (IsStillDrawn(picture, text, index) && PixelsOf(picture, text, index).Around != text.Color) {
      shown.push_back(index);
    }
  }
  return shown;
}

// A character wins over a blank, a later one over an earlier one; blanks only come between the
// characters of a text.
void Merge(const PictureText& text, const std::vector<int>& shown, std::vector<Letter>& letters) {
  if (letters.size() < text.Characters.size()) letters.resize(text.Characters.size());
  for (int index = shown.front(); index <= shown.back(); ++index) {
    Letter& letter = letters[index];
    if (std::ranges::binary_search(shown, index)) {
      letter = {text.Characters[index], text.Color};
    } else if (text.Characters[index] == ' ' && letter.Character == '\0') {
      letter = {' ', text.Color};
    }
  }
}

int NearestCell(double pixel, double size, int cells) {
  return std::clamp(static_cast<int>(std::floor(pixel / size)), 0, cells - 1);
}

// From the cell of its left edge, a cell a letter. What would run past the last column takes a
// blank out of the longest runs of blanks first, then moves left.
std::vector<int> LineColumns(const Line& line, double cell_width, int columns) {
  int first = 0;
  while (line.Letters[first].Character == '\0') ++first;
  int last = static_cast<int>(line.Letters.size()) - 1;
  while (line.Letters[last].Character == '\0') --last;
  std::vector<int> widths(line.Letters.size(), 1);  // Of the letters that stay, 1.
  int start = static_cast<int>(std::lround((line.Left + first * line.Step) / cell_width));
  int excess = start + (last - first + 1) - columns;
  while (excess > 0) {
    // The last blank of the longest run of two or more.
    int best = -1;
    int best_run = 1;
    for (int index = first, run = 0; index <= last; ++index) {
      run = line.Letters[index].Character == ' ' && widths[index] == 1 ? run + 1
            : widths[index] == 0                                       ? run
                                                                       : 0;
      if (run > best_run) {
        best_run = run;
        best = index;
      }
    }
    if (best < 0) break;
    widths[best] = 0;
    --excess;
  }
  start = std::max(0, start - std::max(excess, 0));
  std::vector<int> cells(line.Letters.size(), -1);
  for (int index = first, column = start; index <= last; ++index) {
    if (widths[index] == 0) continue;
    if (column < columns) cells[index] = column;
    ++column;
  }
  return cells;
}

// Whether a line loses letters past the last column even with its blanks taken in.
bool IsCut(const Line& line) {
  for (std::size_t index = 0; index < line.Letters.size(); ++index) {
    if (line.Letters[index].Character != '\0' && line.Columns[index] < 0) return true;
  }
  return false;
}

// Where a line too long for the row breaks: before the last run of blanks that the row still
// holds, the gap between two entries of a key line; else before its last blank there; else at the
// row's end.
std::size_t BreakOf(const Line& line, int start, int columns) {
  std::size_t first = 0;
  while (line.Letters[first].Character == '\0') ++first;
  const std::size_t end = std::min(line.Letters.size(), first + columns - start);
  const auto is_blank = [&line](std::size_t index) { return line.Letters[index].Character == ' '; };
  std::size_t single = 0;
  for (std::size_t index = end; index-- > first + 1;) {
    if (!is_blank(index) || is_blank(index - 1)) continue;  // The first blank of a run.
    if (index + 1 < line.Letters.size() && is_blank(index + 1)) return index;
    if (single == 0) single = index;
  }
  return single > 0 ? single : end;
}

// A line longer than the row goes on in the line below, from the column where it starts, as
// many times as it needs to: none of its letters is lost.
void WrapLongLines(std::vector<Line>& lines, double cell_width, int columns) {
  for (std::size_t index = 0; index < lines.size(); ++index) {
    lines[index].Columns = LineColumns(lines[index], cell_width, columns);
    if (!IsCut(lines[index])) continue;
    Line& line = lines[index];
    std::size_t first = 0;
    while (line.Letters[first].Character == '\0') ++first;
    const int left = line.Left + static_cast<int>(first) * line.Step;
    const int start = std::clamp(static_cast<int>(std::lround(left / cell_width)), 0, columns - 1);
    const std::size_t cut = BreakOf(line, start, columns);
    std::size_t rest = cut;
    while (rest < line.Letters.size() && line.Letters[rest].Character == ' ') ++rest;
    Line next{left, line.Top + 1, line.Height, line.Step};
    next.Letters.assign(line.Letters.begin() + static_cast<std::ptrdiff_t>(rest),
                        line.Letters.end());
    line.Letters.resize(cut);
    line.Columns = LineColumns(line, cell_width, columns);
    if (next.Letters.empty()) continue;
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(index) + 1, std::move(next));
  }
}

// Whether two lines would share a cell or touch, so that they read as one. Lines on one row of
// pixels were set side by side: the entries of a legend.
bool Meet(const Line& first, const Line& second) {
  if (first.Top == second.Top) return false;
  for (int column : first.Columns) {
    if (column < 0) continue;
    for (int other : second.Columns) {
      if (other >= 0 && std::abs(column - other) <= 1) return true;
    }
  }
  return false;
}

// From the top down each line goes below those above that it meets; from the bottom up those
// above go higher where that went past the last row. Lines set on one row of pixels, as the
// numbers of an axis or the entries of a legend, move together and stay in line. `lines` are in
// order of their tops.
void Stack(std::vector<Line>& lines, int rows) {
  const auto group_end = [&lines](std::size_t begin) {
    std::size_t end = begin + 1;
    while (end < lines.size() && lines[end].Top == lines[begin].Top) ++end;
    return end;
  };
  for (std::size_t begin = 0; begin < lines.size(); begin = group_end(begin)) {
    const std::size_t end = group_end(begin);
    int row = lines[begin].Row;
    for (std::size_t later = begin; later < end; ++later) {
      for (std::size_t earlier = 0; earlier < begin; ++earlier) {
        if (Meet(lines[earlier], lines[later])) row = std::max(row, lines[earlier].Row + 1);
      }
    }
    if (row > lines[begin].Nearest + kMostShift) row = lines[begin].Nearest;
    for (std::size_t index = begin; index < end; ++index) lines[index].Row = row;
  }
  for (std::size_t end = lines.size(); end > 0;) {
    std::size_t begin = end - 1;
    while (begin > 0 && lines[begin - 1].Top == lines[end - 1].Top) --begin;
    int row = std::min(lines[begin].Row, rows - 1);
    for (std::size_t earlier = begin; earlier < end; ++earlier) {
      for (std::size_t later = end; later < lines.size(); ++later) {
        if (Meet(lines[earlier], lines[later])) row = std::min(row, lines[later].Row - 1);
      }
    }
    for (std::size_t index = begin; index < end; ++index) {
      Line& line = lines[index];
      if (row >= std::max(0, line.Nearest - kMostShift)) line.Row = row;
      line.Row = std::clamp(line.Row, 0, rows - 1);
    }
    end = begin;
  }
}

// The first and last cells of a line's letters, and the pixels from its first letter's left edge
// to its last letter's right edge.
struct Extent {
  int First = 0;
  int Last = -1;
  int Left = 0;
  int Right = 0;
};

Extent ExtentOf(const Line& line) {
  Extent extent{std::numeric_limits<int>::max(), -1, 0, 0};
  for (int index = 0; index < static_cast<int>(line.Letters.size()); ++index) {
    const int column = line.Columns[index];
    if (column < 0 || line.Letters[index].Character == '\0') continue;
    if (column < extent.First) {
      extent.First = column;
      extent.Left = line.Left + index * line.Step;
    }
    if (column > extent.Last) {
      extent.Last = column;
      extent.Right = line.Left + index * line.Step + kGlyphWidth;
    }
  }
  return extent;
}

// Texts set apart on one row, as the numbers of an axis, keep a blank between them where the cells
// would join them into one: from the left, each that would touch the one before moves right, or
// where the row has no room left, the one before moves left.
void KeepApartOnRows(std::vector<Line>& lines, int columns) {
  std::vector<Line*> order;
  for (Line& line : lines) {
    if (ExtentOf(line).Last >= 0) order.push_back(&line);
  }
  std::ranges::stable_sort(order, [](const Line* first, const Line* second) {
    return std::pair(first->Row, ExtentOf(*first).First) <
           std::pair(second->Row, ExtentOf(*second).First);
  });
  const auto move = [](Line& line, int shift) {
    for (int& column : line.Columns) {
      if (column >= 0) column += shift;
    }
  };
  for (std::size_t index = 1; index < order.size(); ++index) {
    Line& before = *order[index - 1];
    Line& line = *order[index];
    if (before.Row != line.Row) continue;
    const Extent left = ExtentOf(before);
    const Extent right = ExtentOf(line);
    if (right.First > left.Last + 1 || right.Left <= left.Right) continue;
    const int shift = left.Last + 2 - right.First;
    if (right.Last + shift < columns) {
      move(line, shift);
      continue;
    }
    // At the end of the row the one before moves left instead, where that leaves a gap behind it.
    const bool first_on_row = index == 1 || order[index - 2]->Row != line.Row;
    const int room = first_on_row ? left.First : left.First - ExtentOf(*order[index - 2]).Last - 2;
    if (room >= shift) move(before, -shift);
  }
}

// The cells of the preview that texts take: a character wins over a blank, a later one over an
// earlier one.
class TextGrid {
 public:
  TextGrid(int columns, int rows) : columns_(columns), rows_(rows), cells_(columns * rows) {}

  void Put(int column, int row, Letter letter) {
    if (column < 0 || column >= columns_ || row < 0 || row >= rows_) return;
    if (letter.Character == '\0') return;
    std::optional<TextCell>& cell = cells_[row * columns_ + column];
    if (letter.Character == ' ' && cell) return;
    cell = TextCell{column, row, ToCodePoint(letter.Character), letter.Color};
  }

  std::vector<TextCell> Cells() const {
    std::vector<TextCell> cells;
    for (const std::optional<TextCell>& cell : cells_) {
      if (cell) cells.push_back(*cell);
    }
    return cells;
  }

 private:
  int columns_;
  int rows_;
  std::vector<std::optional<TextCell>> cells_;
};

// The rows of `column` around `row` that no line takes, first and last; the whole column where a
// line takes `row` itself.
std::pair<int, int> FreeRows(const std::vector<bool>& lined, int column, int row, int columns,
                             int rows) {
  if (lined[row * columns + column]) return {0, rows - 1};
  int first = row;
  while (first > 0 && !lined[(first - 1) * columns + column]) --first;
  int last = row;
  while (last + 1 < rows && !lined[(last + 1) * columns + column]) ++last;
  return {first, last};
}

// A text's letters in pieces of at most `most`, broken after a blank where one is near enough, or
// else inside a word: none is lost.
std::vector<std::vector<Letter>> Pieces(const std::vector<Letter>& letters, int most) {
  std::vector<std::vector<Letter>> pieces;
  std::size_t begin = 0;
  while (begin < letters.size()) {
    std::size_t end = std::min(letters.size(), begin + most);
    if (end < letters.size()) {
      // A blank at the break, or the last blank before it, ends the piece.
      std::size_t blank = end;
      while (blank > begin && letters[blank].Character != ' ') --blank;
      if (blank > begin) end = blank;
    }
    std::vector<Letter> piece(letters.begin() + begin, letters.begin() + end);
    while (!piece.empty() && piece.back().Character == ' ') piece.pop_back();
    if (!piece.empty()) pieces.push_back(std::move(piece));
    begin = end;
    while (begin < letters.size() && letters[begin].Character == ' ') ++begin;
  }
  return pieces;
}

// A text up or down a column: from the top down in its reading order, centred where it stands,
// between the lines above and below it in that column. What does not fit there goes on in the
// next column towards the middle of the picture, as the next line of a title turned on its side.
// The cells that it takes are marked in `taken`.
void PutColumn(const Image& picture, const PictureText& text, const std::vector<int>& shown,
               const std::vector<bool>& lined, int columns, int rows, TextGrid& grid,
               std::vector<bool>& taken) {
  const int count = static_cast<int>(text.Characters.size());
  const int column = NearestCell(text.Left + kGlyphWidth / 2.0,
                                 static_cast<double>(picture.Width) / columns, columns);
  const double middle = text.Top + ((count - 1) * text.StepY + text.Height) / 2.0;
  const double cell_height = static_cast<double>(picture.Height) / rows;
  const auto [first, last] =
      FreeRows(lined, column, NearestCell(middle, cell_height, rows), columns, rows);
  std::vector<Letter> letters;
  Merge(text, shown, letters);
  const std::vector<std::vector<Letter>> pieces = Pieces(letters, last - first + 1);
  const int inward = 2 * column < columns ? 1 : -1;
  const int height = static_cast<int>(pieces.front().size());
  const int start = std::clamp(static_cast<int>(std::lround(middle / cell_height - height / 2.0)),
                               first, std::max(first, last + 1 - height));
  for (int piece = 0; piece < static_cast<int>(pieces.size()); ++piece) {
    const int at = column + piece * inward;
    if (at < 0 || at >= columns) break;
    for (int index = 0; index < static_cast<int>(pieces[piece].size()); ++index) {
      const int row = start + index;
      const Letter letter = pieces[piece][index];
      grid.Put(at, row, letter);
      if (row < rows && letter.Character != '\0') taken[row * columns + at] = true;
    }
  }
}

// A line keeps a blank cell between itself and a text up or down a column, as an axis number
// beside the title of its axis: it moves left of one in the right half of the picture and right of
// one in the left half, where it has room to.
void KeepClearOfColumns(Line& line, const std::vector<bool>& taken, int columns) {
  int left = 0;
  int right = 0;
  int first = columns;
  int last = -1;
  for (const int column : line.Columns) {
    if (column < 0) continue;
    first = std::min(first, column);
    last = std::max(last, column);
    for (const int beside : {column - 1, column, column + 1}) {
      if (beside < 0 || beside >= columns || !taken[line.Row * columns + beside]) continue;
      if (2 * beside >= columns && beside >= column) {
        left = std::max(left, column - beside + 2);
      } else if (2 * beside < columns && beside <= column) {
        right = std::max(right, beside - column + 2);
      }
    }
  }
  const int shift = left > 0 && first - left >= 0         ? -left
                    : right > 0 && last + right < columns ? right
                                                          : 0;
  if (shift == 0) return;
  for (int& column : line.Columns) {
    if (column >= 0) column += shift;
  }
}

}  // namespace

std::vector<TextCell> PlaceTexts(const Image& picture, std::span<const PictureText> texts,
                                 int columns, int rows) {
  TextGrid grid(columns, rows);
  std::vector<bool> taken(static_cast<std::size_t>(columns) * rows);  // By texts up or down.
  std::vector<Line> lines;
  std::vector<std::pair<const PictureText*, std::vector<int>>> upright;
  for (const PictureText& text : texts) {
    std::vector<int> shown = ShownCharacters(picture, text);
    if (shown.empty()) continue;
    if (text.StepY != 0) {
      upright.emplace_back(&text, std::move(shown));
      continue;
    }
    const auto same_place = [&text](const Line& line) {
      return std::tie(line.Left, line.Top, line.Step) == std::tie(text.Left, text.Top, text.StepX);
    };
    auto line = std::ranges::find_if(lines, same_place);
    if (line == lines.end()) {
      line = lines.insert(lines.end(), {text.Left, text.Top, text.Height, text.StepX});
    }
    line->Height = std::max(line->Height, text.Height);
    Merge(text, shown, line->Letters);
  }
  const double cell_width = static_cast<double>(picture.Width) / columns;
  const double cell_height = static_cast<double>(picture.Height) / rows;
  WrapLongLines(lines, cell_width, columns);
  for (Line& line : lines) {
    line.Nearest = line.Row = NearestCell(line.Top + line.Height / 2.0, cell_height, rows);
  }
  std::ranges::stable_sort(lines, {}, &Line::Top);
  Stack(lines, rows);
  KeepApartOnRows(lines, columns);
  // By the letters of lines, and the cell beside a line that has no room to move away from a text
  // up or down a column there, so that the two do not read as one word.
  std::vector<bool> lined(taken.size());
  for (const Line& line : lines) {
    for (std::size_t index = 0; index < line.Letters.size(); ++index) {
      if (line.Columns[index] >= 0 && line.Letters[index].Character != '\0') {
        lined[line.Row * columns + line.Columns[index]] = true;
      }
    }
    const Extent extent = ExtentOf(line);
    if (extent.Last < 0) continue;
    if (extent.First > 0 && extent.Last + 2 >= columns) {
      lined[line.Row * columns + extent.First - 1] = true;
    }
    if (extent.Last + 1 < columns && extent.First - 2 < 0) {
      lined[line.Row * columns + extent.Last + 1] = true;
    }
  }
  for (const auto& [text, shown] : upright) {
    PutColumn(picture, *text, shown, lined, columns, rows, grid, taken);
  }
  for (Line& line : lines) {
    KeepClearOfColumns(line, taken, columns);
    for (std::size_t index = 0; index < line.Letters.size(); ++index) {
      grid.Put(line.Columns[index], line.Row, line.Letters[index]);
    }
  }
  return grid.Cells();
}

Image WithoutTexts(Image picture, std::span<const PictureText> texts) {
  // Each glyph is judged on the picture as it was, before any of them is taken out.
  const Image drawn = picture;
  for (const PictureText& text : texts) {
    for (const int index : ShownCharacters(drawn, text)) {
      const GlyphPixels glyph = PixelsOf(drawn, text, index);
      for (const std::size_t place : glyph.Places) {
        picture.Pixels[place] = static_cast<std::uint8_t>(glyph.Around);
      }
    }
  }
  return picture;
}

}  // namespace vardune
