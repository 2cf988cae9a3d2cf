#include "toolkit/text/wrap.h"

#include <algorithm>

#include "toolkit/text/texts.h"

namespace vardune {
namespace {

struct Cut {
  std::size_t Length;   // Of the line.
  std::size_t Dropped;  // Characters between it and the next line.
};

Cut FindCut(std::string_view rest, std::size_t width) {
  const std::size_t forced = rest.substr(0, width).find(kLineBreak);
  if (forced != std::string_view::npos) return {forced, 1};
  if (rest.size() <= width) return {rest.size(), 0};
  if (rest[width] == kLineBreak) return {width, 1};
  // A blank just past a full line belongs to the cut, and so does a break right behind it.
  if (rest[width] == ' ' && width + 1 < rest.size() && rest[width + 1] == kLineBreak) {
    return {width, 2};
  }
  const std::size_t blank = rest.rfind(' ', width);
  if (blank != std::string_view::npos && blank > 0) return {blank, 1};
  return {width, 0};
}

}  // namespace

Lines WrapText(std::string_view text, int width, int max_lines) {
  Lines lines;
  while (!text.empty() && Count(lines) < max_lines) {
    const Cut cut = FindCut(text, std::max(width, 1));
    lines.emplace_back(text.substr(0, cut.Length));
    text.remove_prefix(cut.Length + cut.Dropped);
  }
  return lines;
}

}  // namespace vardune
