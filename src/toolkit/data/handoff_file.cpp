/*
 * Converts the hand-off between its struct and its lines, and loads or saves it in the working
 * directory. The first three lines are required; the fourth, with the position, is optional.
 */
#include "toolkit/data/handoff_file.h"

#include "platform/disk/files.h"
#include "toolkit/text/lines.h"
#include "toolkit/text/numbers.h"
#include "toolkit/text/texts.h"

namespace vardune {

Result<SuiteHandoff> DecodeSuiteHandoff(std::string_view bytes) {
  const Lines lines = SplitLines(bytes);
  if (lines.size() < 3) return ErrorCode::kDamagedFile;
  SuiteHandoff handoff{TrimText(lines[0]), TrimText(lines[1]), TrimText(lines[2])};
  if (lines.size() == 3) return handoff;
  for (const std::string& item : SplitItems(lines[3])) {
    const int number = NearestInt(LeadingNumber(item));
    // A number out of range becomes 0 and is not dropped, so that those after it keep their index:
    // 3,-1,7 gives 3, 0, 7.
    handoff.Position.push_back(number >= 0 && number <= 9999 ? number : 0);
  }
  return handoff;
}

std::string EncodeSuiteHandoff(const SuiteHandoff& handoff) {
  Lines lines = {handoff.DataPath, handoff.BaseName, handoff.DataFileName};
  std::string position;
  for (const int number : handoff.Position) {
    position += (position.empty() ? "" : ",") + SpacedNumber(number);
  }
  // Without a position no fourth line is written, and decoding then leaves Position empty again.
  if (!position.empty()) lines.push_back(position);
  return JoinLines(lines);
}

Result<SuiteHandoff> LoadSuiteHandoff() {
  const Result<std::string> bytes = ReadFile(kSuiteHandoff);
  if (!bytes) return bytes.Error();
  return DecodeSuiteHandoff(*bytes);
}

Status SaveSuiteHandoff(const SuiteHandoff& handoff) {
  return SaveFile(kSuiteHandoff, EncodeSuiteHandoff(handoff));
}

}  // namespace vardune
