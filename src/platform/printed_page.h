// What a printer would make of a job's graphics.
#pragma once

#include <optional>
#include <string_view>

#include "platform/image.h"

namespace vardune {

// One pixel for each dot, index 1 black on index 0 white. Laser raster rows (PCL) run down the
// page; dot-matrix bands (Epson ESC K) are eight dots high. None for a job without graphics.
std::optional<Image> DecodePrintedPage(std::string_view job);

}  // namespace vardune
