/*
 * Turns a picture, held as one colour number per pixel, into the byte stream of a laser or a
 * dot-matrix printer. ScreenDumpToPrinter picks the format and shading from the display,
 * EncodeScreenDump checks the pixel count and chooses the encoder, and both encoders get their
 * graphics bytes from Raster::PrintedByte. That method reads pixels without a bounds check, so the
 * count has to be checked first.
 */
#include "toolkit/lowlevel/screen_dump.h"

#include <array>

#include "platform/display.h"
#include "platform/printer.h"

namespace vardune {
namespace {

constexpr int kDotsPerByte = 8;

struct ScreenFormat {
  int Width;
  int Height;
  int BitsPerPixel;
  int DotMatrixRepeat;  // Flat pixels are printed twice to keep the picture's shape.
};

// In the order of DumpScreen.
constexpr ScreenFormat kFormats[] = {{320, 200, 2, 1}, {640, 200, 1, 2}, {720, 350, 1, 1},
                                     {320, 200, 4, 1}, {640, 200, 4, 1}, {640, 350, 4, 1},
                                     {640, 480, 4, 1}};

// The dots that each of the four colour planes may print in one row.
using ShadeRow = std::array<std::uint8_t, 4>;
constexpr ShadeRow kSolidRow = {0xFF, 0xFF, 0xFF, 0xFF};
// One entry per printed row, repeating after four. The masks of an entry together make 0xFF, as
// 0x01 | 0x54 | 0xEE does, so colour 15 prints solid without a special case.
constexpr ShadeRow kDitherRows[] = {{0x01, 0x54, 0xEE, 0x00},
                                    {0x10, 0x2A, 0xDD, 0x00},
                                    {0x04, 0x15, 0xBB, 0x40},
                                    {0x40, 0x8A, 0x77, 0x00}};

const ShadeRow& ShadeOf(Shading shading, int rows_printed) {
  // Runs through the pattern backwards: printed row 0 takes the last entry, row 3 the first, row 4
  // the last again.
  return shading == Shading::kSolid ? kSolidRow : kDitherRows[3 - rows_printed % 4];
}

// The dots that eight pixels of this colour would print.
unsigned DotsOf(int color, const ScreenFormat& format, const ShadeRow& shade) {
  const bool brightest = color == (1 << format.BitsPerPixel) - 1;
  // Fewer than four planes leave gaps: colour 3 of a two-bit screen would get just 0x01 | 0x54 =
  // 0x55 in some rows.
  if (brightest && format.BitsPerPixel < 4) return 0xFF;
  unsigned dots = 0;
  for (int plane = 0; plane < format.BitsPerPixel; ++plane) {
    if (color >> plane & 1) dots |= shade[plane];
  }
  return dots;
}

// Refers to the format and the pixels without owning them, so both must outlive it.
struct Raster {
  const ScreenFormat& Format;
  std::span<const std::uint8_t> Pixels;

  int BytesPerRow() const { return Format.Width / kDotsPerByte; }

  char PrintedByte(int row, int column, const ShadeRow& shade) const {
    const int start = row * Format.Width + column * kDotsPerByte;
    unsigned dots = 0;
    for (int dot = 0; dot < kDotsPerByte; ++dot) {
      // The leftmost pixel goes to the top bit. The shift binds before the mask, so dot 2 keeps
      // bit 0x20 of its pixel's pattern.
      dots |= DotsOf(Pixels[start + dot], Format, shade) & 0x80u >> dot;
    }
    return static_cast<char>(dots);
  }
};

std::string LaserRows(const Raster& raster, DumpOptions options) {
  std::string bytes = "\033*t" + std::string(options.Resolution) + "R\033*r1A";
  for (int row = 0; row < raster.Format.Height; ++row) {
    // The printer takes this many bytes as data, so the number must match the inner loop: 80 for
    // 640 pixels.
    bytes += "\033*b" + std::to_string(raster.BytesPerRow()) + "W";
    for (int column = 0; column < raster.BytesPerRow(); ++column) {
      bytes += raster.PrintedByte(row, column, ShadeOf(options.Shading, row));
    }
  }
  return bytes + "\033*rB";
}

std::string DotMatrixBands(const Raster& raster, Shading shading) {
  const int height = raster.Format.Height;
  const int band_length = height * raster.Format.DotMatrixRepeat;
  std::string bytes = {'\033', '3', 24};  // Line spacing 24/216 inch: the bands touch.
  for (int column = 0; column < raster.BytesPerRow(); ++column) {
    bytes += "\r\n\033K";
    // The band length goes low byte first: 480 becomes 224 and 1, as 256 + 224 = 480.
    bytes += {static_cast<char>(band_length % 256), static_cast<char>(band_length / 256)};
    for (int done = 0; done < height; ++done) {
      // Going from the bottom row up turns the picture clockwise, with its left edge at the top of
      // the paper. The shade follows the printing order, not the screen row.
      bytes.append(raster.Format.DotMatrixRepeat,
                   raster.PrintedByte(height - 1 - done, column, ShadeOf(shading, done)));
    }
  }
  return bytes;
}

}  // namespace

std::string EncodeScreenDump(DumpScreen screen, std::span<const std::uint8_t> pixels,
                             DumpOptions options) {
  const Raster raster{kFormats[static_cast<int>(screen)], pixels};
  if (std::ssize(pixels) < raster.Format.Width * raster.Format.Height) return "";
  return options.Resolution.size() == 3 ? LaserRows(raster, options)
                                        : DotMatrixBands(raster, options.Shading);
}

Result<PrintedFiles> ScreenDumpToPrinter(DumpOptions options, std::string_view before,
                                         std::string_view after) {
  const Display& display = TheDisplay();
  if (display.Mode == ScreenMode::kText) return PrintedFiles{};
  // A monochrome picture has no colours to tell apart, and dithering would thin out its text.
  if (IsMonochrome(display.Mode)) options.Shading = Shading::kSolid;
  const DumpScreen screen =
      PictureHeight(display.Mode) == 350 ? DumpScreen::kPlanar640x350 : DumpScreen::kPlanar640x480;
  return PrintJob(std::string(before) + EncodeScreenDump(screen, display.Pixels, options) +
                  std::string(after));
}

}  // namespace vardune
