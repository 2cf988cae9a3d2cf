// Profiler exports for tests.
#pragma once

#include <string>

namespace vardune {

// The blind zone is 30 + 20 cm deep.
constexpr char kAdcpHeader[] = " The ford \n\n25 30 20 4\n";

// In "cm": 3 m deep, 0.5 m/sec, 6 cubic metres a second. Two of its four bins are bad.
inline std::string AdcpEnsemble(int station, const std::string& units = "cm",
                                const std::string& depths = "2 4 0.5 0 3") {
  return "26 5 14 10 41\n"
         "0 0 0 0 0 0 0 0 " +
         depths +
         "\n"
         "9.5 0 0 0 " +
         std::to_string(station) +
         "\n"
         "0 0\n"
         "-1 -2 -3\n"
         "4 " +
         units +
         "\n"
         "0.6     40        100\n"
         "0.9     60 2147483646\n"
         "1.2 -32768        100\n"
         "1.5     90 2147483647\n";
}

// With stations 1, 2, 3, ...
inline std::string AdcpText(int ensembles, const std::string& units = "cm") {
  std::string text = kAdcpHeader;
  for (int station = 1; station <= ensembles; ++station) text += AdcpEnsemble(station, units);
  return text;
}

}  // namespace vardune
