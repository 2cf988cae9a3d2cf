// Watching a program that runs at its own pace.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/child_process.h"

namespace vardune {

// Looks again and again, for up to a minute, until what it sees holds `wanted`.
testing::AssertionResult ComesToHold(const std::function<std::string()>& look,
                                     const std::string& wanted);

// Runs a command to its end.
std::string OutputOf(const std::vector<std::string>& command, const Environment& variables = {});

// Whether a process comes to rest: it neither wakes nor computes for a while.
testing::AssertionResult ComesToRest(int process);

}  // namespace vardune
