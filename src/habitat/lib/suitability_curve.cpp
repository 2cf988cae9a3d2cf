/*
 * Turns the pairs of a curve into line segments and a table of slots, so that At can start its
 * search close to the right segment.
 */
#include "habitat/lib/suitability_curve.h"

#include "toolkit/text/numbers.h"
#include "toolkit/text/texts.h"

namespace vardune::habitat {

SuitabilityCurve::SuitabilityCurve(const CurvePairs& curve)
    : first_(curve.front()), last_(curve.back()) {
  // A curve whose values do not rise gets no segments; At then answers from its end pairs alone.
  if (last_.Value <= first_.Value) return;
  slots_per_unit_ = kSlotCount / (last_.Value - first_.Value);

  float reached = first_.Value;
  int next_slot = 0;
  for (int pair = 1; pair < Count(curve); ++pair) {
    const CurvePair& start = curve[pair - 1];
    const CurvePair& end = curve[pair];
    // A pair that repeats a value only sets the suitability from which the next segment starts.
    if (end.Value <= reached) continue;
    reached = end.Value;

    const float anchor =
        InterpolateLinear(start.Suitability, start.Value, end.Suitability, end.Value, end.Value);
    // Values from 0 to 4 give 256 slots per unit. A first segment ending at 1 takes slots 0 to
    // 256, and At steps on for values past 1 in slot 256.
    while (next_slot <= SlotOf(end.Value)) {
      first_segment_of_slot_[next_slot++] = static_cast<std::uint8_t>(segments_.size());
    }
    segments_.push_back({end, anchor, (anchor - start.Suitability) / (end.Value - start.Value)});
  }
}

}  // namespace vardune::habitat
