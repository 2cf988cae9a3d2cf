/*
 * Looks up each palette index as an RGB colour and has libpng's simplified API pack the result
 * into a string of PNG bytes.
 */
#include "platform/image.h"

#include <png.h>

namespace vardune {

// Pixels index the sixteen palette entries unchecked, so each must be 0..15.
std::string EncodePng(const Image& image) {
  std::vector<std::uint8_t> components(image.Pixels.size() * 3);
  std::uint8_t* next = components.data();
  for (const std::uint8_t pixel : image.Pixels) {
    const Rgb color = image.Palette[pixel];
    *next++ = FullRange(color.Red);
    *next++ = FullRange(color.Green);
    *next++ = FullRange(color.Blue);
  }
  png_image png{.version = PNG_IMAGE_VERSION,
                .width = static_cast<png_uint_32>(image.Width),
                .height = static_cast<png_uint_32>(image.Height),
                .format = PNG_FORMAT_RGB,
                .flags = PNG_IMAGE_FLAG_FAST};
  // An upper bound for these dimensions, so one write is enough; the write then sets size to the
  // length used.
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
  std::string bytes(size, '\0');
  const bool written =
      png_image_write_to_memory(&png, bytes.data(), &size, 0, components.data(), 0, nullptr);
  bytes.resize(written ? size : 0);
  return bytes;
}

}  // namespace vardune
