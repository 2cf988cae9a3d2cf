/*
 * Cuts text into lines and turns lines back into file bytes. LineCursor does the cutting for text
 * that is already in memory; SplitLines runs it to its end and copies each view into a string, and
 * ReadLines and SplitEditedLines both finish in SplitLines. ForEachFileLine does its own cutting,
 * because a line may straddle two reads. JoinLines is the way back, used by SaveLines.
 */
#include "toolkit/text/lines.h"

#include <algorithm>

#include "platform/disk/files.h"
#include "toolkit/text/texts.h"

namespace vardune {

LineCursor::LineCursor(std::string_view bytes) : rest_(bytes) {
  constexpr char kEndOfFileMark = '\x1A';
  while (rest_.ends_with(kEndOfFileMark)) rest_.remove_suffix(1);
  // Steps onto the first line at once, so a new cursor already has its Line(), or is at its end
  // when the text is empty.
  Next();
}

void LineCursor::Next() {
  at_end_ = rest_.empty();
  if (at_end_) return;
  const std::size_t end = std::min(rest_.find('\n'), rest_.size());
  line_ = rest_.substr(0, end);
  if (line_.ends_with('\r')) line_.remove_suffix(1);
  // After "A\n" nothing is left, so a final LF adds no empty line. A last line without an LF has
  // `end` at size(), and the min keeps the cut inside the text.
  rest_.remove_prefix(std::min(end + 1, rest_.size()));
  ++number_;
}

Lines SplitLines(std::string_view bytes) {
  Lines lines;
  for (LineCursor reader(bytes); !reader.AtEnd(); reader.Next()) lines.emplace_back(reader.Line());
  return lines;
}

std::string WithLineFeeds(std::string_view bytes) {
  std::string text;
  text.reserve(bytes.size());
  for (std::size_t at = 0; at < bytes.size(); ++at) {
    if (bytes[at] != '\r') {
      text += bytes[at];
      continue;
    }
    // CRs in front of an LF end one line with it; a CR alone ends a line of its own, so that the
    // blank lines of a text with CR alone at its line ends stay.
    const std::size_t next = bytes.find_first_not_of('\r', at);
    // In "A\r\r\nB" `at` jumps to the LF and one LF is written; in "A\r\rB" it stays, and each CR
    // writes its own.
    if (next != std::string_view::npos && bytes[next] == '\n') at = next;
    text += '\n';
  }
  return text;
}

Lines SplitEditedLines(std::string_view bytes) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());
  if (bytes.find('\n') != std::string_view::npos) return SplitLines(bytes);
  std::string text(bytes);
  // The change is made in a local copy, which may go away because SplitLines returns strings and
  // not views.
  std::ranges::replace(text, '\r', '\n');
  return SplitLines(text);
}

std::string JoinLines(const Lines& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes.append(line).append("\r\n");
  std::ranges::replace(bytes, '\0', ' ');
  return bytes;
}

Result<Lines> ReadLines(std::string_view path) {
  const Result<std::string> bytes = ReadFile(path);
  if (!bytes) return bytes.Error();
  return SplitLines(*bytes);
}

Status SaveLines(std::string_view path, const Lines& lines) {
  return SaveFile(path, JoinLines(lines));
}

Status ForEachFileLine(std::string_view path,
                       const std::function<bool(std::string_view line, int number)>& take) {
  constexpr std::size_t kPiece = std::size_t{1} << 16;
  constexpr char kEndOfFileMark = '\x1A';
  Result<FileReader> file = FileReader::Open(path);
  if (!file) return file.Error();
  std::string line;
  int number = 0;
  for (std::int64_t offset = 0;;) {
    const Result<std::string> piece = file->Read(offset, kPiece);
    if (!piece) return piece.Error();
    if (piece->empty()) break;
    offset += static_cast<std::int64_t>(piece->size());
    for (std::size_t at = 0; at < piece->size();) {
      const std::size_t end = std::min(piece->find('\n', at), piece->size());
      line.append(*piece, at, end - at);
      at = end + 1;
      // The start of a line cut off by the end of a piece stays in `line` for the next piece to
      // complete. CR is tested only once the LF is found, so a CR LF split between two pieces is
      // still dropped whole.
      if (end == piece->size()) break;
      if (line.ends_with('\r')) line.pop_back();
      // Being stopped by `take` counts as success, not as an error.
      if (!take(line, ++number)) return {};
      line.clear();
    }
  }
  while (line.ends_with(kEndOfFileMark)) line.pop_back();
  if (line.ends_with('\r')) line.pop_back();
  if (!line.empty()) take(line, ++number);
  return {};
}

std::vector<std::string> SplitItems(std::string_view line) {
  std::vector<std::string> items(1);
  bool quoted = false;
  for (const char character : line) {
    if (character == '"') quoted = !quoted;
    if (character == ',' && !quoted) {
      items.emplace_back();
    } else {
      items.back() += character;
    }
  }
  for (std::string& item : items) {
    item = TrimText(item);
    // Trimming came first, so blanks inside the quotes stay. What follows the closing quote is
    // dropped; without a closing quote the item runs to its end.
    if (item.starts_with('"')) item = item.substr(1, item.find('"', 1) - 1);
  }
  return items;
}

std::string Quoted(std::string_view text) { return '"' + std::string(text) + '"'; }

std::string SpreadsheetQuoted(std::string_view text) {
  std::string quoted = "\"";
  for (const char character : text) {
    quoted += character;
    if (character == '"') quoted += '"';
  }
  return quoted + '"';
}

}  // namespace vardune
