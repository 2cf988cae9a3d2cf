// Stepping through numbered things with a graph's keys, round the ends.
#pragma once

#include <span>

namespace vardune {

// `current` moved by `step` in first..last; past one end comes the other.
int Wrapped(int current, int step, int first, int last);

// One up or down in 1..count.
int NextNumber(int number, int count);
int PreviousNumber(int number, int count);

// The neighbour of `current` among `choices`, `step` being 1 or -1. Without choices, `current`.
int StepAmong(std::span<const int> choices, int current, int step);

}  // namespace vardune
