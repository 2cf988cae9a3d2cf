// A picture as printer graphics: upright raster rows for a laser printer, or bands of eight pins,
// turned by 90 degrees, for a dot-matrix printer. One dot a pixel.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/disk/result.h"
#include "platform/printer.h"

namespace vardune {

enum class DumpScreen {
  kCgaFourColors,  // 320 x 200
  kCgaTwoColors,   // 640 x 200
  kHercules,       // 720 x 350
  kPlanar320x200,
  kPlanar640x200,
  kPlanar640x350,
  kPlanar640x480,
};

// Solid prints every lit pixel black; dithered gives each colour its own pattern of dots.
enum class Shading { kSolid, kDithered };

struct DumpOptions {
  std::string_view Resolution;  // Three characters (" 75", "100") for the laser, else dot matrix.
  vardune::Shading Shading = Shading::kSolid;
};

// `pixels` holds the colours row after row. Empty when they are too few for that screen.
std::string EncodeScreenDump(DumpScreen screen, std::span<const std::uint8_t> pixels,
                             DumpOptions options);

// Prints the picture on display between two runs of page commands, as one job, and names the files
// that it became (PrintJob). The text screen prints nothing.
Result<PrintedFiles> ScreenDumpToPrinter(DumpOptions options, std::string_view before,
                                         std::string_view after);

}  // namespace vardune
