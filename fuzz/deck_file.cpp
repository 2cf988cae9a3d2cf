// The imported deck is carried, not read: any bytes give a deck that can be written back.
#include "fielddata/lib/deck_file.h"
#include "fuzz/fuzz_bytes.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace vardune;
  std::string_view bytes = fuzz::AsBytes(data, size);
  const int sections = fuzz::TakeByte(bytes) % (kMaxSections + 1);
  const auto deck = fielddata::DecodeDeckFile(bytes, sections);
  if (deck) (void)fielddata::EncodeDeckFile(*deck);
  return 0;
}
