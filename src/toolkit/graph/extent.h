// Points and ranges in the units of the data.
#pragma once

#include <limits>
#include <span>
#include <vector>

namespace vardune {

struct WorldPoint {
  double X = 0;
  double Y = 0;
};

using Curve = std::vector<WorldPoint>;

// A point that is not finite is never drawn and counts in no range. In a curve it breaks the line.
constexpr WorldPoint kGap{std::numeric_limits<double>::quiet_NaN(),
                          std::numeric_limits<double>::quiet_NaN()};
bool IsFinite(WorldPoint point);

// A level of 0 or below means that there is none: kGap.
inline WorldPoint LevelPoint(double x, double level) {
  return level > 0 ? WorldPoint{x, level} : kGap;
}

// The point in log10 of both coordinates; kGap unless both are above 0.
WorldPoint LogPoint(WorldPoint point);

// Starts without any value, so that Include finds the true minimum and maximum.
struct Range {
  double Low = std::numeric_limits<double>::infinity();
  double High = -std::numeric_limits<double>::infinity();

  void Include(double value);
  void Include(Range other);
  bool HasValues() const { return Low <= High; }
  bool HasSpan() const { return Low < High; }
  double Span() const { return HasValues() ? High - Low : 0; }
  bool Holds(double value) const { return value >= Low && value <= High; }
};

// A range that can be an axis: 0..1 without values, and `by` to each side of a single value.
Range Opened(Range range, double by = 1);

// Opened, then widened at both ends by one `divisor`th of its span.
Range Padded(Range range, int divisor);

struct Extent {
  Range X;
  Range Y;

  void Include(WorldPoint point);
  void Include(std::span<const WorldPoint> points);
  void Cover(const Extent& other);
  bool HasArea() const { return X.HasSpan() && Y.HasSpan(); }
};

}  // namespace vardune
