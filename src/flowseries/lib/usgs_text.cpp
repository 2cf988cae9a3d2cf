#include "flowseries/lib/usgs_text.h"

#include <optional>
#include <utility>

#include "flowseries/lib/text_fields.h"
#include "toolkit/text/lines.h"
#include "toolkit/text/texts.h"

namespace vardune::flowseries {
namespace {

// The mark between the cells of a DAY line saved with commas or semicolons; the sheet's empty
// first columns may stand before DAY.
std::optional<char> CellMark(std::string_view text) {
  if (text.find('\t') != std::string_view::npos) return std::nullopt;
  for (LineCursor lines(text); !lines.AtEnd(); lines.Next()) {
    std::string line = UpperCase(lines.Line());
    std::erase(line, '"');
    for (const char mark : {',', ';'}) {
      const std::size_t day = line.find_first_not_of(std::string(" ") + mark);
      if (day != std::string::npos && line.compare(day, 4, std::string("DAY") + mark) == 0) {
        return mark;
      }
    }
  }
  return std::nullopt;
}

}  // namespace

PlainText PlainTableText(std::string_view bytes) {
  std::string text = WithLineFeeds(bytes);
  const std::optional<char> mark = CellMark(text);
  if (!mark) return {std::move(text)};
  bool quoted = false;
  for (char& character : text) {
    if (character == '"') quoted = !quoted;
    if (character == '\n') quoted = false;
    if (character == *mark && !quoted) character = '\t';
  }
  return {std::move(text), true};
}

}  // namespace vardune::flowseries
