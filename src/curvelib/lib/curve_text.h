// Suitability curves as a spreadsheet saves them: comma-separated text, one statement a line.
//
//   Title,Curves from the 2019 snorkel survey     at most two such lines
//   Units,US                                      or Metric
//   Set,01010300,Brown trout,Adult,Summer         ID, species, life stage, conditions
//   Velocity,0.5,1                                value, suitability
//   Depth,1.2,0.8
//   Attribute,SUBSTRATE,4,0.3                     name, value, suitability; two names a set
//
// Points belong to the Set above them. Empty lines and lines that begin with # are skipped.
#pragma once

#include <string>
#include <string_view>

#include "habitat/lib/curve_library.h"
#include "platform/disk/result.h"

namespace vardune::curvelib {

struct CurveTextError {
  int LineNumber = 0;
  std::string Message;
};

// Stops at the first error.
Result<habitat::CurveLibrary, CurveTextError> DecodeCurveText(std::string_view bytes);

}  // namespace vardune::curvelib
