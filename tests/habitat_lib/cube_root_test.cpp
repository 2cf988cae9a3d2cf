#include <gmock/gmock.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "habitat/lib/cube_root.h"

namespace vardune::habitat {
namespace {

std::int64_t UnitsApart(float first, float second) {
  return std::abs(std::int64_t{std::bit_cast<std::uint32_t>(first)} -
                  std::bit_cast<std::uint32_t>(second));
}

// Every 61st float from the smallest normal one to 1, and so every piece of every binade that
// a product of suitabilities meets, then a stretch of larger products.
TEST(CubeRoot, IsThePowerOfAThirdToWithinOneUnitInTheLastPlace) {
  const std::uint32_t smallest = std::bit_cast<std::uint32_t>(std::numeric_limits<float>::min());
  const std::uint32_t largest = std::bit_cast<std::uint32_t>(1e6f);
  for (std::uint32_t bits = smallest; bits <= largest; bits += 61) {
    const float x = std::bit_cast<float>(bits);
    ASSERT_LE(UnitsApart(CubeRoot(x), std::pow(x, 1.0f / 3)), 1) << x;
  }
}

TEST(CubeRoot, OneZeroAndDenormalsAreExact) {
  EXPECT_EQ(CubeRoot(1), 1);
  EXPECT_EQ(CubeRoot(0), 0);
  for (const float denormal : {1e-40f, 1e-45f, 5e-39f}) {
    EXPECT_EQ(CubeRoot(denormal), std::pow(denormal, 1.0f / 3)) << denormal;
  }
  EXPECT_EQ(CubeRoot(std::numeric_limits<float>::infinity()),
            std::numeric_limits<float>::infinity());
}

}  // namespace
}  // namespace vardune::habitat
