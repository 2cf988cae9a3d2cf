// The levels of one WSL method are a set. Its number is the method's, and also its key and colour.
#pragma once

#include <array>
#include <string_view>

#include "hydraulics/lib/levels.h"
#include "toolkit/graph/page.h"

namespace vardune::graphs::vdkplt {

struct WslSet {
  WslMethod Method;
  std::string_view Label;
  std::string_view RatingLabel;
  std::string_view Model;
  LinePattern LongProfilePattern;
  LinePattern FlowProfilePattern;
  LinePattern SectionPattern;

  constexpr int Number() const { return static_cast<int>(Method); }
  // The place in kWslSets and in SetFlags. This holds only while the rows below stand in the order
  // of the method numbers, from 1 and without gaps: MSQ, key 3, has index 2.
  constexpr int Index() const { return Number() - 1; }
  constexpr int Color() const { return Number(); }
};

inline constexpr std::array<WslSet, 7> kWslSets = {{
    {WslMethod::kCalibrationStage, "CAL", "<1>CAL", "CalStage/Flow", 0xF4F4, 0xFFF0, 0xF4F4},
    {WslMethod::kLogLog, "REG", "<2>Log/Log Reg", "Regression", 0xFEFE, 0xFCFC, 0xFEFE},
    {WslMethod::kConveyance, "MSQ", "<3>MSQ", "ManSQ", 0xFFFE, 0xFF18, 0xFFFE},
    {WslMethod::kConveyanceRegression, "MSQreg", "<4>MSQ Reg", "ManSQ regress", 0xFCF0, 0xAAAA,
     0xFCF0},
    {WslMethod::kBackwater, "WSP", "<5>WSP", "WSP", 0xFFFA, 0x1111, 0xFFF6},
    {WslMethod::kBackwaterRegression, "WSPreg", "<6>WSP Reg", "WSP regress", 0xF8F0, 0x1234,
     0xF8F0},
    {WslMethod::kDirectEntry, "Direct", "<7>Direct", "Direct Entry", 0x8888, 0x8888, 0xF0F0},
}};

// By a set's index.
using SetFlags = std::array<bool, kWslSets.size()>;

// The bounds are written out rather than taken from kWslSets, so another set needs a change here
// and in SetKeys too.
constexpr bool IsSetKey(KeyCode code) { return code >= '1' && code <= '7'; }

// Each digit of the second string stands in the column of the same digit in the first, so a label
// of another width shifts all the digits after it.
inline KeyLine SetKeys() {
  return {"<1>CAL <2>REG <3>MSQ <4>MSQreg <5>WSP <6>WSPreg <7>Direct",
          " 1      2      3      4         5      6         7"};
}

}  // namespace vardune::graphs::vdkplt
