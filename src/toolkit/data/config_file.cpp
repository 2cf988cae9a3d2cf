/*
 * Turns the configuration between its three items and their text, and loads or saves it under one
 * fixed name. Decoding gathers the items of all lines into one list, so it does not matter how
 * they are spread over lines, and checks them before a SuiteConfig is made.
 */
#include "toolkit/data/config_file.h"

#include <algorithm>

#include "platform/disk/files.h"
#include "toolkit/text/lines.h"
#include "toolkit/text/numbers.h"

namespace vardune {

Result<SuiteConfig> DecodeConfig(std::string_view bytes) {
  Lines items;
  for (const std::string& line : SplitEditedLines(bytes)) {
    std::ranges::copy(SplitItems(line), std::back_inserter(items));
  }
  // In the current form the second item is the short units number. One longer than two characters,
  // or with a backslash or colon, must be the path of the older form: "C:\DATA" is moved to the
  // front by dropping the item before it.
  const bool second_is_path =
      items.size() > 1 &&
      (items[1].size() > 2 || items[1].find_first_of("\\:") != std::string::npos);
  if (second_is_path) items.erase(items.begin());
  if (items.size() < 3) return ErrorCode::kDamagedFile;
  // Such a path could not be written back between quotation marks.
  const auto unquotable = [](unsigned char character) {
    return character == '"' || character < ' ';
  };
  if (std::ranges::any_of(items[0], unquotable)) return ErrorCode::kDamagedFile;

  const int scheme = NearestInt(LeadingNumber(items[2]));
  if (scheme < 0 || scheme > 2) return ErrorCode::kDamagedFile;
  // Any number but 1 is read as US units, whereas a scheme outside 0..2 refuses the file.
  const bool metric = NearestInt(LeadingNumber(items[1])) == 1;
  return SuiteConfig{items[0], metric ? Units::kMetric : Units::kUs, ColorScheme{scheme}};
}

std::string EncodeConfig(const SuiteConfig& config) {
  return JoinLines({Quoted(config.DataPath), IntToText(static_cast<int>(config.UnitsFlag)),
                    IntToText(static_cast<int>(config.Scheme))});
}

Result<SuiteConfig> LoadConfig() {
  const Result<std::string> bytes = ReadFile(kConfigFile);
  if (!bytes) return bytes.Error();
  return DecodeConfig(*bytes);
}

Status SaveConfig(const SuiteConfig& config) { return SaveFile(kConfigFile, EncodeConfig(config)); }

}  // namespace vardune
