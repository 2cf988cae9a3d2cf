// make_glyphs <font folder> <output file>: writes the tables that glyph_tables.h declares.
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/code_page.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using Font = std::map<char32_t, Bytes>;

Bytes ReadCompressed(const std::string& path) {
  Bytes bytes(1 << 16);
  gzFile file = gzopen(path.c_str(), "rb");
  if (file == nullptr) throw std::runtime_error("cannot open " + path);
  const int length = gzread(file, bytes.data(), bytes.size());
  gzclose(file);
  bytes.resize(std::max(length, 0));
  return bytes;
}

// A console font of version 1: two magic bytes, a mode and the height; the glyphs; then for each
// glyph the 16-bit code points that it shows.
Font DecodeFont(const Bytes& bytes, std::size_t height) {
  constexpr std::size_t kHeaderSize = 4;
  constexpr int kHas512Glyphs = 1;
  constexpr char32_t kEndOfGlyph = 0xFFFF;
  if (bytes.size() < kHeaderSize || bytes[0] != 0x36 || bytes[1] != 0x04 || bytes[3] != height) {
    throw std::runtime_error("not a console font of height " + std::to_string(height));
  }
  const std::size_t count = bytes[2] & kHas512Glyphs ? 512 : 256;
  Font font;
  std::size_t place = kHeaderSize + count * height;
  for (std::size_t glyph = 0; glyph < count; place += 2) {
    const char32_t point = bytes.at(place) | bytes.at(place + 1) << 8;
    const auto rows = bytes.begin() + kHeaderSize + glyph * height;
    if (point == kEndOfGlyph) {
      ++glyph;
    } else {
      font.emplace(point, Bytes(rows, rows + height));
    }
  }
  return font;
}

Font ReadFont(const std::string& folder, const std::string& family, std::size_t height) {
  const std::string path = folder + "/" + family + "-VGA" + std::to_string(height) + ".psf.gz";
  return DecodeFont(ReadCompressed(path), height);
}

// Accented letters that the main font lacks come from another family, and a few mathematical signs
// from its tallest size, squeezed. So do those for which a smaller size holds the wrong picture.
Font CompleteFont(const std::string& folder, std::size_t height) {
  constexpr std::size_t kTallest = 16;
  Font font = ReadFont(folder, "FullGreek", height);
  font.merge(ReadFont(folder, "Uni2", height));
  const std::u32string_view wrong = height == 8 ? U"αΓπΣστΦΘΩδφε" : U"¼·ⁿ";
  for (const char32_t point : wrong) font.erase(point);
  for (const auto& [point, tall] : ReadFont(folder, "FullGreek", kTallest)) {
    Bytes rows(height);
    for (std::size_t row = 0; row < kTallest; ++row) rows[row * height / kTallest] |= tall[row];
    font.emplace(point, rows);
  }
  font.emplace(U'►', font.at(U'▶'));
  font.emplace(U'◄', font.at(U'◀'));
  return font;
}

void WriteTable(std::ostream& out, const std::string& folder, std::size_t height) {
  const Font font = CompleteFont(folder, height);
  out << "const std::uint8_t vardune::kGlyphs" << height << "[256][" << height << "] = {\n";
  for (const char32_t point : vardune::kCodePage) {
    out << "{";
    for (const int row : font.at(point)) out << row << ",";
    out << "},\n";
  }
  out << "};\n";
}

}  // namespace

int main(int count, char** arguments) try {
  if (count != 3) throw std::runtime_error("usage: make_glyphs <font folder> <output file>");
  std::ostringstream source;
  source << "#include \"platform/fonts/glyph_tables.h\"\n";
  for (const std::size_t height : {8, 14, 16}) WriteTable(source, arguments[1], height);
  return std::ofstream(arguments[2]) << source.str() << std::flush ? 0 : 1;
} catch (const std::exception& error) {
  std::cerr << "make_glyphs: " << error.what() << "\n";
  return 1;
}
