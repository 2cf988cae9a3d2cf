/*
 * Reads the sample's source texts into keyword lines and turns mistakes in them into exceptions.
 * ReadSampleLines notes the place of each line as it splits it, and the accessors of SampleLine
 * hand that place to Refuse, so that a missing or malformed item is reported with its file and
 * line.
 */
#include "sample/sample_text.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "toolkit/text/lines.h"
#include "toolkit/text/numbers.h"
#include "toolkit/text/texts.h"

namespace vardune::sample {

const std::string& SampleLine::Text(std::size_t index) const {
  if (index >= Items.size()) Refuse("too few items");
  return Items[index];
}

float SampleLine::Number(std::size_t index) const {
  // A missing item is refused inside Text, so the refusal below concerns only an item that is
  // there.
  const std::optional<double> number = ParseNumber(Text(index));
  if (!number) Refuse(Quoted(Text(index)) + " is not a number");
  return static_cast<float>(*number);
}

std::vector<float> SampleLine::Numbers() const {
  std::vector<float> numbers;
  for (std::size_t i = 0; i < Items.size(); ++i) numbers.push_back(Number(i));
  return numbers;
}

void SampleLine::Refuse(std::string_view reason) const {
  throw std::runtime_error(Place + ": " + std::string(reason));
}

std::string ReadSourceFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("cannot read " + path.string());
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

std::vector<SampleLine> ReadSampleLines(const std::filesystem::path& path) {
  std::vector<SampleLine> lines;
  int line_number = 0;
  for (const std::string& text : SplitLines(ReadSourceFile(path))) {
    // Counted before blank lines and remarks are passed over, so that Place gives the line's
    // number in the file itself.
    ++line_number;
    // Only a # in the first column makes a remark; after a space it is read as a keyword.
    if (TrimText(text).empty() || text.starts_with('#')) continue;
    const std::vector<std::string> items = SplitItems(text);
    lines.push_back({items.front(),
                     {items.begin() + 1, items.end()},
                     path.filename().string() + ':' + IntToText(line_number)});
  }
  return lines;
}

void RequireSaved(Status status, std::string_view name) {
  if (status) return;
  throw std::runtime_error("cannot write " + std::string(name) + ": error " +
                           IntToText(static_cast<int>(status.Error())));
}

}  // namespace vardune::sample
