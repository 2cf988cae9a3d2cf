/*
 * Divides a reach into strips of equal length and gives each its place on the page. FitStrips
 * guesses a strip length from the number of pieces, then lengthens it until CutIntoStrips yields
 * no more strips than there is room for. LayOutStrips then takes the final height from the number
 * of strips that came out, not from the guess.
 */
#include "graphs/reach_plan/strip_layout.h"

#include <algorithm>
#include <cmath>

#include "toolkit/text/texts.h"

namespace vardune::graphs {
namespace {

struct StripSize {
  int Height;
  int FirstTop;
};

// The first guess: one more strip than there are limits below the number of cross-sections.
constexpr int kSectionLimits[] = {5, 10, 20, 30, 40};
// Has one entry more than kSectionLimits, since the guess runs from 0 to the number of limits.
// Twelve pieces exceed 5 and 10, so the guess is 2: three strips of size {50, 110}.
constexpr StripSize kGuessedSizes[] = {{70, 120}, {60, 120}, {50, 110},
                                       {40, 100}, {30, 90},  {20, 80}};
constexpr int kGuessedGap = 30;

// By the number of strips that it came to.
constexpr StripSize kSizes[] = {{70, 110}, {60, 100}, {50, 90}, {40, 80}, {30, 70},
                                {20, 70},  {15, 70},  {15, 70}, {10, 70}};
constexpr int kGap = 24;

// Fills each strip with pieces until the next would pass its end. Pieces ending at 100, 200, 300
// and 400, with the first position 0 and a length of 200, give the stretches 0 to 200 and 200 to
// 400. The length must be no less than the longest piece, or that piece would stick out of its
// strip.
std::vector<Strip> CutIntoStrips(std::span<const ReachPiece> pieces, double length) {
  std::vector<Strip> strips;
  double start = pieces.front().Position;
  for (int index = 0; index < Count(pieces); ++index) {
    // The allowance keeps a piece that ends on the strip's end but for rounding.
    if (strips.empty() || pieces[index].End > strips.back().Stretch.High + length * 1e-6) {
      strips.push_back({index, index, {start, start + length}});
    }
    strips.back().LastIndex = index;
    start = pieces[index].End;
  }
  return strips;
}

std::vector<Strip> FitStrips(const GraphPage& page, std::span<const ReachPiece> pieces,
                             bool half_height) {
  const auto guess =
      std::ranges::count_if(kSectionLimits, [&](int limit) { return Count(pieces) > limit; });
  StripSize size = kGuessedSizes[guess];
  if (half_height) size = {size.Height / 2, 70};
  // The first strip, and one more for each height and gap below it. With size {50, 110} and a
  // Bottom of 470 that is 1 + 310 / 80 = 4.
  const int room = 1 + (page.Bottom - size.FirstTop - size.Height) / (size.Height + kGuessedGap);

  double length = pieces.back().End / static_cast<double>(guess + 1);
  double start = 0;
  // Raises the length to that of the longest piece, as pieces are not split.
  for (const ReachPiece& piece : pieces) {
    length = std::max(length, piece.End - start);
    start = piece.End;
  }
  while (Count(CutIntoStrips(pieces, length)) > room) length *= 1.1;
  return CutIntoStrips(pieces, length);
}

}  // namespace

std::vector<Strip> LayOutStrips(const GraphPage& page, std::span<const ReachPiece> pieces,
                                StripStyle style) {
  // Written as !(End > 0) so that NaN is refused as well. A length of 0 would not grow when
  // multiplied in FitStrips.
  if (pieces.empty() || !(pieces.back().End > 0) || !std::isfinite(pieces.back().End)) return {};
  std::vector<Strip> strips = {
      {0, Count(pieces) - 1, {pieces.front().Position, pieces.back().End}}};
  if (!style.OneStrip) strips = FitStrips(page, pieces, style.HalfHeight);

  // More strips than kSizes has entries use the last entry. Three full-height strips get {50, 90},
  // so their tops are 90, 164 and 238.
  const StripSize size = kSizes[std::min(Count(strips), Count(kSizes)) - 1];
  int top = size.FirstTop;
  for (Strip& strip : strips) {
    strip.Top = top;
    strip.Bottom = top + (style.HalfHeight ? size.Height / 2 : size.Height);
    top = strip.Bottom + kGap;
  }
  return strips;
}

}  // namespace vardune::graphs
