/*
 * Formats a number to a mask, or gives blanks of the mask's width for zero.
 */
#include "fielddata/lib/report_parts.h"

#include "toolkit/text/masks.h"
#include "toolkit/text/texts.h"

namespace vardune::fielddata {

std::string FieldOrBlank(float value, std::string_view mask) {
  return value != 0 ? FormatField(value, mask) : Blanks(Count(mask));
}

}  // namespace vardune::fielddata
