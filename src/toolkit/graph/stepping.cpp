/*
 * Steps a number through a range and round its ends; the other functions reduce to Wrapped.
 */
#include "toolkit/graph/stepping.h"

#include <algorithm>

#include "toolkit/text/texts.h"

namespace vardune {

int Wrapped(int current, int step, int first, int last) {
  const int count = std::max(last - first + 1, 1);
  // Adding count keeps a step of -1 from giving a negative remainder: from 1 in 1..5, (0 - 1 + 5)
  // % 5 is 4, so the result is 5.
  return first + (current - first + step + count) % count;
}

int NextNumber(int number, int count) { return Wrapped(number, 1, 1, count); }
int PreviousNumber(int number, int count) { return Wrapped(number, -1, 1, count); }

int StepAmong(std::span<const int> choices, int current, int step) {
  if (choices.empty()) return current;
  const int place = static_cast<int>(std::ranges::find(choices, current) - choices.begin());
  return choices[Wrapped(place, step, 0, Count(choices) - 1)];
}

}  // namespace vardune
