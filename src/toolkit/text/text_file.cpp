#include "toolkit/text/text_file.h"

#include <algorithm>

namespace vardune {
namespace {

constexpr char kEndOfFileMark = '\x1A';
constexpr std::size_t kBlock = std::size_t{1} << 16;

}  // namespace

Result<TextFile> TextFile::Open(std::string_view path, int most_lines, int longest_line) {
  Result<FileReader> file = FileReader::Open(path);
  if (!file) return file.Error();
  TextFile text(*std::move(file), path, most_lines, longest_line);
  if (const Status indexed = text.Index(); !indexed) return indexed.Error();
  return text;
}

Result<bool> TextFile::Refresh() {
  if (!file_.HasChanged()) return false;
  Result<TextFile> again = Open(path_, most_lines_, longest_line_);
  if (!again) return again.Error();
  *this = *std::move(again);
  return true;
}

// One pass over the file in blocks. A line's length counts neither its CR LF nor the end-of-file
// marks behind the last line. A CR that no LF follows ends its line too, as old editors wrote them.
Status TextFile::Index() {
  std::int64_t start = 0;    // Of the line being read.
  std::int64_t content = 0;  // Behind its last character that is not an end-of-file mark.
  std::int64_t offset = 0;
  std::int64_t behind_cr = -1;  // Where a CR just read ends, while it may still be one of CR LF.
  starts_ = {0};
  while (true) {
    const Result<std::string> block = file_.Read(offset, kBlock);
    if (!block) return block.Error();
    if (block->empty()) break;
    for (const char character : *block) {
      ++offset;
      if (character == kEndOfFileMark) continue;
      if (behind_cr >= 0 && character != '\n') {
        starts_.push_back(behind_cr);
        start = behind_cr;
      }
      behind_cr = character == '\r' ? offset : -1;
      if (Count() == most_lines_) {
        is_cut_ = true;
        return {};
      }
      if (character == '\n') {
        starts_.push_back(offset);
        start = content = offset;
        continue;
      }
      content = offset;
      if (content - start - (character == '\r' ? 1 : 0) > longest_line_) {
        has_long_line_ = true;
        return {};
      }
    }
  }
  if (content > start) starts_.push_back(content);
  return {};
}

Result<Lines> TextFile::Read(int first, int count) const {
  first = std::clamp(first, 0, Count());
  const int last = std::clamp(first + count, first, Count());
  const std::int64_t begin = starts_[first];
  const Result<std::string> bytes =
      file_.Read(begin, static_cast<std::size_t>(starts_[last] - begin));
  if (!bytes) return bytes.Error();
  // A file that shrank since it was indexed shows what is left of its lines, and empty ones.
  const auto within = [&](int line) {
    return std::min(static_cast<std::size_t>(starts_[line] - begin), bytes->size());
  };
  Lines lines;
  for (int line = first; line < last; ++line) {
    std::string text = bytes->substr(within(line), within(line + 1) - within(line));
    if (text.ends_with('\n')) text.pop_back();
    if (text.ends_with('\r')) text.pop_back();
    lines.push_back(std::move(text));
  }
  return lines;
}

}  // namespace vardune
