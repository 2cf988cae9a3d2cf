#include "habitat/lib/cube_root.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

namespace vardune::habitat {
namespace {

// The top seven bits of a float's mantissa pick one of these pieces of [1, 2).
constexpr int kPieces = 128;

struct Pieces {
  std::array<double, 3 * kPieces> Root;  // cbrt(2^r m) for r of 0, 1 and 2, at the middle m
  std::array<double, kPieces> Inverse;   // 1 / m
  std::array<double, kPieces> Log;       // ln m
};

Pieces MakePieces() {
  Pieces pieces;
  for (int piece = 0; piece < kPieces; ++piece) {
    const double middle = 1 + (piece + 0.5) / kPieces;
    pieces.Inverse[piece] = 1 / middle;
    pieces.Log[piece] = std::log(middle);
    for (int rest = 0; rest < 3; ++rest) {
      pieces.Root[rest * kPieces + piece] = std::cbrt(std::ldexp(middle, rest));
    }
  }
  return pieces;
}

const Pieces kPieceTable = MakePieces();

}  // namespace

// x = 2^(3q + r) m, with m in [1, 2) and near the middle c of its piece, so that m / c = 1 + t
// with |t| <= 1/256. Then cbrt(x) = 2^q cbrt(2^r c) cbrt(1 + t), the last by its series to t^4,
// in double, with an error of some 1e-13. 1.0f / 3 lies above a third by kExcess, and
// x^kExcess = 1 + kExcess ln(x) well enough, where ln(x) = (3q + r) ln 2 + ln c + t, nearly.
float CubeRoot(float x) {
  if (!(x >= std::numeric_limits<float>::min() && x <= std::numeric_limits<float>::max())) {
    return std::pow(x, 1.0f / 3);  // zero, denormal, infinite, negative or NaN
  }
  const auto bits = std::bit_cast<std::uint32_t>(x);
  const int exponent = static_cast<int>(bits >> 23) - 127;
  const int third = (exponent + 129) / 3 - 43;  // rounded down, for -126 to 127
  const int rest = exponent - 3 * third;
  const int piece = static_cast<int>(bits >> 16) & (kPieces - 1);

  const double mantissa = std::bit_cast<float>((bits & 0x7fffffu) | 0x3f800000u);
  const double t = mantissa * kPieceTable.Inverse[piece] - 1;
  const double series = 1 + t * (1.0 / 3 + t * (-1.0 / 9 + t * (5.0 / 81 - t * (10.0 / 243))));
  const double power_of_two = std::bit_cast<double>(static_cast<std::uint64_t>(third + 1023) << 52);
  const double root = power_of_two * kPieceTable.Root[rest * kPieces + piece] * series;

  constexpr double kExcess = static_cast<double>(1.0f / 3) - 1.0 / 3;
  const double log = exponent * std::numbers::ln2 + kPieceTable.Log[piece] + t;
  return static_cast<float>(root * (1 + kExcess * log));
}

}  // namespace vardune::habitat
