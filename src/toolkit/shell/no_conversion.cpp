/*
 * Builds the text of the TRAMBEL box, each paragraph indented by three blanks.
 */
#include "toolkit/shell/no_conversion.h"

#include "toolkit/text/texts.h"

namespace vardune {

std::string NoConversionProgramText() {
  return "   TRAMBEL is not part of VARDUNE." + std::string(1, kLineBreak) + "   " +
         std::string(kNoConversion);
}

}  // namespace vardune
