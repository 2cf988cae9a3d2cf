// What the fuzzer hands each target, and the shapes of study that some files are read against.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "toolkit/data/study.h"

namespace vardune::fuzz {

inline std::string_view AsBytes(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// The first byte, taken off; 0 when there is none.
inline int TakeByte(std::string_view& bytes) {
  if (bytes.empty()) return 0;
  const auto byte = static_cast<unsigned char>(bytes.front());
  bytes.remove_prefix(1);
  return byte;
}

// Up to 50 cross-sections of up to 100 points and up to 20 flows, as the first bytes choose.
inline Study ShapedStudy(std::string_view& bytes) {
  Study study;
  const int sections = TakeByte(bytes) % (kMaxSections + 1);
  study.Header.CalibrationFlowCount = TakeByte(bytes) % (kMaxFlows + 1);
  for (int number = 1; number <= sections; ++number) {
    study.Sections.emplace_back().Points.resize(TakeByte(bytes) % (kMaxPoints + 1));
  }
  return study;
}

// A broken promise ends the run, and the fuzzer keeps the input that broke it.
inline void Check(bool promise) {
  if (!promise) std::abort();
}

}  // namespace vardune::fuzz
