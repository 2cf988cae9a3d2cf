// The 256 glyphs of code page 437 in three heights, one byte for each row. Made at build time.
#pragma once

#include <cstdint>

namespace vardune {

extern const std::uint8_t kGlyphs8[256][8];
extern const std::uint8_t kGlyphs14[256][14];
extern const std::uint8_t kGlyphs16[256][16];

}  // namespace vardune
