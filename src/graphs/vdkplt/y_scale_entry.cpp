/*
 * Prompts for the minimum, the maximum and the number of intervals of a vertical axis, one below
 * the other at the foot of the page. EnterYScale asks in that order because the maximum is checked
 * against the minimum just typed, and an Esc at any prompt abandons all three. AskNumber repeats a
 * prompt until its number is allowed.
 */
#include "graphs/vdkplt/y_scale_entry.h"

#include <algorithm>
#include <functional>

#include "toolkit/graph/graph_boxes.h"
#include "toolkit/lowlevel/input.h"
#include "toolkit/text/numbers.h"

namespace vardune::graphs::vdkplt {
namespace {

constexpr double kLowestMinimum = -2;
constexpr int kMostIntervals = 20;
constexpr int kRefusalColor = 4;

std::optional<double> AskNumber(const GraphPage& page, NumberEntry entry, std::string text,
                                const std::function<bool(double)>& allowed) {
  entry.Background = page.Background;
  while (true) {
    // Clears from this prompt down to the foot of the page, which removes an earlier refusal but
    // leaves the prompts already answered above it.
    FillBox({0, entry.At.Y, kPictureWidth - 1, page.Bottom}, page.Background);
    const std::optional<std::string> typed = EditGraphNumber(entry, text);
    if (!typed) return std::nullopt;
    if (allowed(LeadingNumber(*typed))) return LeadingNumber(*typed);
    SpeakerTone(100, 2);
    DrawText("OUT OF ALLOWABLE RANGE.", {384, entry.At.Y},
             {.Font = font::kMedium, .Color = kRefusalColor, .Outlined = true});
    // Holds the refusal on the page until a key is hit, since the next round wipes it.
    ReadKeyCode();
    // A full field would be accepted again before it could be corrected.
    text = typed->substr(0, entry.Length - 1);
  }
}

}  // namespace

std::optional<YScale> EnterYScale(const GraphPage& page, YScale scale, double highest_minimum) {
  const auto minimum =
      AskNumber(page, {"Y-Scale Minimum (use \x1B to erase): ", {8, page.Bottom - 43}},
                GraphNumber(scale.Range.Low, "#####.###"),
                [=](double value) { return value >= kLowestMinimum && value <= highest_minimum; });
  if (!minimum) return std::nullopt;
  // The maximum must exceed the minimum, so equal values are refused and the range cannot be
  // empty.
  const auto maximum = AskNumber(
      page, {"Y-Scale Maximum (use \x1B to erase): ", {8, page.Bottom - 29}},
      GraphNumber(scale.Range.High, "######.###"), [=](double value) { return value > *minimum; });
  if (!maximum) return std::nullopt;
  // Any number is accepted here and brought into range below: 1 becomes the default of 10, and 35
  // becomes 20.
  const auto intervals = AskNumber(page,
                                   {.Prompt = "Y-Scale INTERVALS (use \x1B to erase): ",
                                    .At = {8, page.Bottom - 15},
                                    .WholeNumber = true,
                                    .Length = 11},
                                   IntToText(scale.Intervals), [](double) { return true; });
  if (!intervals) return std::nullopt;
  return YScale{
      {*minimum, *maximum},
      *intervals < 2 ? kDefaultIntervals : std::min(NearestInt(*intervals), kMostIntervals)};
}

}  // namespace vardune::graphs::vdkplt
