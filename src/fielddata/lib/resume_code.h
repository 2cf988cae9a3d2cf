// What TANBRIK tells its side programs, and itself when it is started again.
#pragma once

namespace vardune::fielddata {

// The fourth line of the hand-off file: the menu entry from which TANBRIK was left.
enum class ResumeCode {
  kSectionOrder = 2,
  kCrossSectionPlot = 81,
  kRotatableView = 82,
  kLongProfile = 83,
  kVelocityHistogram = 84,
};

}  // namespace vardune::fielddata
