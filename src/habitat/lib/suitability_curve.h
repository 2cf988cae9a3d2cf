// A suitability curve, prepared for the millions of look-ups of a large run.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "habitat/lib/curve_library.h"

namespace vardune::habitat {

class SuitabilityCurve {
 public:
  // The curve has 1 to kMaxCurvePairs pairs.
  explicit SuitabilityCurve(const CurvePairs& curve);

  // Linear between the pairs, and level beyond the first and the last.
  float At(float value) const {
    if (!(value > first_.Value)) return first_.Suitability;
    if (value >= last_.Value) return last_.Suitability;
    const Segment* segment = segments_.data() + first_segment_of_slot_[SlotOf(value)];
    while (segment->End.Value < value) ++segment;
    if (value == segment->End.Value) return segment->End.Suitability;
    return segment->Anchor + (value - segment->End.Value) * segment->Gradient;
  }

 private:
  // The range of the values is cut into equal slots, each of which knows the first segment that
  // reaches it. A look-up starts there, and so hardly ever takes a further step.
  static constexpr int kSlotCount = 1024;

  struct Segment {
    CurvePair End;
    float Anchor = 0;    // the suitability with which the line arrives at its end
    float Gradient = 0;  // suitability per unit of the value
  };

  // For a value between the first and the last pair's.
  int SlotOf(float value) const {
    return static_cast<int>(std::min(kSlotCount - 1.0f, (value - first_.Value) * slots_per_unit_));
  }

  CurvePair first_;
  CurvePair last_;
  float slots_per_unit_ = 0;
  std::vector<Segment> segments_;
  std::array<std::uint8_t, kSlotCount> first_segment_of_slot_{};
};

}  // namespace vardune::habitat
