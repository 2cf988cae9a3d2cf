// The way from a screen that cannot go on to its program's error trap.
#pragma once

#include <utility>

#include "platform/disk/result.h"

namespace vardune {

// Calculations and file formats never throw this; they return their failure.
struct RunTimeError {
  ErrorCode Code;
};

inline void OrRaise(Status status) {
  if (!status) throw RunTimeError{status.Error()};
}

template <typename T>
T OrRaise(Result<T> result) {
  if (!result) throw RunTimeError{result.Error()};
  return *std::move(result);
}

}  // namespace vardune
