/*
 * Collects the minimum and maximum of data and turns them into ranges fit for an axis, dropping
 * values that are not finite before they can spoil a bound.
 */
#include "toolkit/graph/extent.h"

#include <algorithm>
#include <cmath>

namespace vardune {

bool IsFinite(WorldPoint point) { return std::isfinite(point.X) && std::isfinite(point.Y); }

WorldPoint LogPoint(WorldPoint point) {
  return point.X > 0 && point.Y > 0 ? WorldPoint{std::log10(point.X), std::log10(point.Y)} : kGap;
}

void Range::Include(double value) {
  if (!std::isfinite(value)) return;
  Low = std::min(Low, value);
  High = std::max(High, value);
}

void Range::Include(Range other) {
  if (!other.HasValues()) return;
  Include(other.Low);
  Include(other.High);
}

// With the default step a single 5 opens to 4..6, and a single 5,000,000 to 4,999,995..5,000,005.
// A span that overflows to infinity is treated like no values.
Range Opened(Range range, double by) {
  if (!range.HasValues() || !std::isfinite(range.Span())) return {0, 1};
  if (range.HasSpan()) return range;
  // A huge value would swallow a small step.
  by = std::max(by, std::abs(range.Low) * 1e-6);
  return {range.Low - by, range.High + by};
}

Range Padded(Range range, int divisor) {
  range = Opened(range);
  const double margin = range.Span() / divisor;
  return {range.Low - margin, range.High + margin};
}

void Extent::Include(WorldPoint point) {
  // Tested as a whole, so a point with one bad coordinate does not widen the other range either.
  if (!IsFinite(point)) return;
  X.Include(point.X);
  Y.Include(point.Y);
}

void Extent::Include(std::span<const WorldPoint> points) {
  for (WorldPoint point : points) Include(point);
}

void Extent::Cover(const Extent& other) {
  X.Include(other.X);
  Y.Include(other.Y);
}

}  // namespace vardune
