#include "models/lib/section_flow.h"

#include <cmath>
#include <cstddef>

#include "hydraulics/lib/geometry.h"

namespace vardune::models {
namespace {

double ManningConstant(Units units) { return units == Units::kMetric ? 1.0 : 1.486; }
double TwiceGravity(Units units) { return units == Units::kMetric ? 19.6135 : 64.34862; }

// The sums over subsections are kept in double: their cubes and fourth powers leave the range of a
// float in a trickle and in a great river alike. A subsection under an overhanging bank counts
// against the others (Sign -1); its sizes are kept as magnitudes.
struct Subsection {
  double Sign;
  double Area;
  double TopWidth;
  double Perimeter;
  double Radius;
  double RadiusRoot;  // R^(1/3)
  double RadiusTerm;  // R^(2/3)
};

void ForEachWetSubsection(const CrossSectionRecord& section, double level, auto visit) {
  for (std::size_t i = 1; i < section.Points.size(); ++i) {
    const hydraulics::SignedWetInterval wet =
        hydraulics::ComputeSignedWetInterval(section.Points[i - 1], section.Points[i], level);
    const double area = std::abs(wet.Area);
    if (!(area > 0 && wet.Perimeter > 0)) continue;
    const double radius = area / wet.Perimeter;
    const double root = std::cbrt(radius);
    visit(Subsection{wet.Area < 0 ? -1.0 : 1.0, area, std::abs(wet.Width), wet.Perimeter, radius,
                     root, root * root});
  }
}

}  // namespace

SectionFlow ComputeConveyance(const CrossSectionRecord& section, Units units, float flow,
                              double level) {
  if (!(level > section.Thalweg)) return {.Level = level};
  double area = 0;
  double conveyance = 0;
  double energy_sum = 0;  // of K^3 / A^2, which brings in the energy coefficient alpha
  ForEachWetSubsection(section, level, [&](const Subsection& part) {
    const double unit_velocity = ManningConstant(units) * part.RadiusTerm;
    area += part.Sign * part.Area;
    conveyance += part.Sign * part.Area * unit_velocity;
    energy_sum += part.Sign * part.Area * unit_velocity * unit_velocity * unit_velocity;
  });
  if (conveyance <= 0) return {.Level = level};
  const double slope = (flow / conveyance) * (flow / conveyance);
  return {
      .Level = level,
      .Area = static_cast<float>(area),
      .UnitConveyance = static_cast<float>(conveyance),
      .UnitFrictionSlope = static_cast<float>(slope),
      .VelocityHead = static_cast<float>(energy_sum * slope / conveyance / TwiceGravity(units))};
}

// Qc = sqrt(g A^3 / (T f)), where f = alpha - A (d alpha / dW) / 2T allows for the way the energy
// coefficient alpha = A^2 S1 / S2^3 changes with the level W.
float CriticalFlow(const CrossSectionRecord& section, Units units, double level) {
  double area = 0;
  double top_width = 0;
  double s1 = 0;       // sum of A R^2
  double s2 = 0;       // sum of A R^(2/3)
  double s1_rate = 0;  // their derivatives by W, taking dR/dW = T / P
  double s2_rate = 0;
  ForEachWetSubsection(section, level, [&](const Subsection& part) {
    const double area_by_radius_rate = part.Area * part.TopWidth / part.Perimeter;
    area += part.Sign * part.Area;
    top_width += part.Sign * part.TopWidth;
    s1 += part.Sign * part.Area * part.Radius * part.Radius;
    s2 += part.Sign * part.Area * part.RadiusTerm;
    s1_rate += part.Sign *
               (2 * part.Radius * area_by_radius_rate + part.Radius * part.Radius * part.TopWidth);
    s2_rate += part.Sign *
               (2 * area_by_radius_rate / (3 * part.RadiusRoot) + part.RadiusTerm * part.TopWidth);
  });
  if (!(s2 > 0)) return 0;

  const double alpha = area * area * s1 / (s2 * s2 * s2);
  const double alpha_rate =
      area / (s2 * s2 * s2 * s2) *
      (area * s2 * s1_rate + 2 * s1 * s2 * top_width - 3 * s1 * area * s2_rate);
  const double factor = alpha - area * alpha_rate / (2 * top_width);
  const double plain_squared = area * area * area / (2 * top_width) * TwiceGravity(units);
  return static_cast<float>(std::sqrt(factor > 0 ? plain_squared / factor : plain_squared));
}

}  // namespace vardune::models
