#include "flowseries/lib/text_fields.h"

#include "toolkit/text/texts.h"

namespace vardune::flowseries {

std::string CleanTextLine(std::string_view line) {
  std::string clean;
  for (const char character : line) {
    if (character == ' ' || character == '\t') {
      if (!clean.ends_with(' ')) clean += ' ';
    } else if (static_cast<unsigned char>(character) > ' ') {
      clean += character;
    }
  }
  return TrimText(clean);
}

std::vector<std::string> WordsOf(std::string_view line) {
  const std::string clean = CleanTextLine(line);
  return clean.empty() ? std::vector<std::string>{} : SplitFields(clean, " ");
}

}  // namespace vardune::flowseries
