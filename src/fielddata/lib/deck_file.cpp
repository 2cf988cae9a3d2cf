/*
 * Copies an imported deck between file bytes and memory by position alone, the header first and
 * then one fixed-size record per section.
 */
#include "fielddata/lib/deck_file.h"

#include "toolkit/data/study.h"

namespace vardune::fielddata {

Result<ImportedDeck> DecodeDeckFile(std::string_view bytes, int section_count) {
  ImportedDeck deck;
  if (bytes.size() < deck.Header.size()) return ErrorCode::kDamagedFile;
  bytes.remove_prefix(bytes.copy(deck.Header.data(), deck.Header.size()));
  deck.Records.resize(section_count);
  for (DeckRecord& record : deck.Records) {
    bytes.remove_prefix(bytes.copy(record.data(), record.size()));
  }
  return deck;
}

std::string EncodeDeckFile(const ImportedDeck& deck) {
  std::string bytes(deck.Header.data(), deck.Header.size());
  for (const DeckRecord& record : deck.Records) bytes.append(record.data(), record.size());
  // Pads the file with zero bytes to its full length whatever the section count: 336 + 50 x 48 =
  // 2736.
  bytes.resize(deck.Header.size() + kMaxSections * DeckRecord{}.size());
  return bytes;
}

}  // namespace vardune::fielddata
