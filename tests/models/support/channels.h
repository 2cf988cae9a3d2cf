// Channels whose hydraulics can be worked out by hand.
#pragma once

#include <vector>

#include "toolkit/data/study.h"

namespace vardune::models {

// 2 ft of water on a slope of 0.001 in the uniform reach: (1.486 / 0.03) 40 2^(2/3) sqrt(0.001).
constexpr float kUniformFlow = 99.459F;

// A flat bed between walls 10 high, 100 above the section below, with an n of 0.03.
CrossSectionRecord Rectangle(float bed, float width = 20);

// Rectangles at 100.0, 100.1 and 100.2, each with kUniformFlow measured 2 deep. That is the one
// calibration flow; it starts at 102.
Study UniformReach();

// (0, 104), (20, 100), (40, 104), with a flow of 100 measured at 102.
CrossSectionRecord VSection();

Study StudyOf(const std::vector<CrossSectionRecord>& sections, const std::vector<float>& flows);

}  // namespace vardune::models
