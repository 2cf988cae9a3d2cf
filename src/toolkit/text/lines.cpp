#include "toolkit/text/lines.h"

#include <algorithm>

#include "platform/disk/files.h"
#include "toolkit/text/texts.h"

namespace vardune {

Lines SplitLines(std::string_view bytes) {
  constexpr char kEndOfFileMark = '\x1A';
  while (bytes.ends_with(kEndOfFileMark)) bytes.remove_suffix(1);
  Lines lines = SplitFields(bytes, "\n");
  if (lines.back().empty()) lines.pop_back();
  for (std::string& line : lines) {
    if (line.ends_with('\r')) line.pop_back();
  }
  return lines;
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
    if (item.starts_with('"')) item = item.substr(1, item.find('"', 1) - 1);
  }
  return items;
}

std::string Quoted(std::string_view text) { return '"' + std::string(text) + '"'; }

}  // namespace vardune
