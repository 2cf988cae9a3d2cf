// Text files as lists of lines.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/disk/result.h"

namespace vardune {

using Lines = std::vector<std::string>;

inline void AppendLines(Lines& lines, const Lines& more) {
  lines.insert(lines.end(), more.begin(), more.end());
}

// Lines end in CR LF or LF; an end-of-file mark (1Ah) behind the last one is dropped.
Lines SplitLines(std::string_view bytes);

// SplitLines of a short text as any editor may save it: also without its UTF-8 mark, and with
// lines that end in CR alone where no line ends in LF.
Lines SplitEditedLines(std::string_view bytes);

// The text with LF alone at every line end, for a file that any system may have written: a CR
// alone, CR LF and CR CR LF all end a line.
std::string WithLineFeeds(std::string_view bytes);

// The same lines one after another, each a view into the text, so that a long text is read in
// the memory of one line.
class LineCursor {
 public:
  explicit LineCursor(std::string_view bytes);

  bool AtEnd() const { return at_end_; }
  std::string_view Line() const { return line_; }
  int Number() const { return number_; }  // From 1.
  void Next();

 private:
  std::string_view rest_;
  std::string_view line_;
  int number_ = 0;
  bool at_end_ = false;
};

// Every line ends in CR LF, and the NULs of never-filled text fields become blanks.
std::string JoinLines(const Lines& lines);

Result<Lines> ReadLines(std::string_view path);

// Hands each line of a file to `take`, with its number from 1, reading the file in pieces so that a
// long file is read in the memory of one line; lines end as in SplitLines. Stops where `take`
// returns false.
Status ForEachFileLine(std::string_view path,
                       const std::function<bool(std::string_view line, int number)>& take);
Status SaveLines(std::string_view path, const Lines& lines);

// The items of a line, separated by commas and trimmed. An item in double quotes may hold commas
// and comes without its quotes.
std::vector<std::string> SplitItems(std::string_view line);
std::string Quoted(std::string_view text);

// In double quotes as a spreadsheet reads them: each quote inside is doubled, so `SIZE "MM"` is
// `"SIZE ""MM"""`. The suite's own list files keep Quoted, which they read back with SplitItems.
std::string SpreadsheetQuoted(std::string_view text);

}  // namespace vardune
