// The imported-deck file (.KLT): a header and a record for each of the 50 cross-section places.
// The suite never looks into them; it only keeps each record with its cross-section.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/disk/result.h"

namespace vardune::fielddata {

constexpr std::string_view kDeckFileExtension = ".KLT";

using DeckRecord = std::array<char, 48>;

struct ImportedDeck {
  std::array<char, 336> Header{};
  std::vector<DeckRecord> Records;  // one for each cross-section
};

// Records beyond the end of the file are blank; a file without a whole header is kDamagedFile.
Result<ImportedDeck> DecodeDeckFile(std::string_view bytes, int section_count);
std::string EncodeDeckFile(const ImportedDeck& deck);

}  // namespace vardune::fielddata
