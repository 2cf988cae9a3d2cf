// The library of habitat suitability curves (.QMP): a header, 50 curve-set records, then a table
// of 100 rows for each curve set.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "habitat/lib/labels.h"
#include "platform/disk/result.h"
#include "toolkit/data/study.h"

namespace vardune::habitat {

constexpr std::string_view kCurveLibraryExtension = ".QMP";
constexpr int kMaxCurveSets = 50;
constexpr int kMaxCurvePairs = 100;
constexpr int kLibraryTitleWidth = 80;

// What a curve can rate. The values index the curves of a set and the switches of a job.
enum Variable { kVelocity, kDepth, kAttribute1, kAttribute2 };
constexpr std::array kVariables = {kVelocity, kDepth, kAttribute1, kAttribute2};

struct CurvePair {
  float Value = 0;
  float Suitability = 0;  // 0..1

  bool operator==(const CurvePair&) const = default;
};

// By ascending value; empty when the set has no curve for that variable.
using CurvePairs = std::vector<CurvePair>;

// The preferences of one species at one life stage.
struct CurveSetRecord {
  CurveSetLabel Label;
  std::array<CurvePairs, kVariables.size()> Curves;
  int AttributeCount = 0;  // 0..2
  std::string SetAttributeName1;
  std::string SetAttributeName2;

  bool HasCurve(Variable variable) const { return !Curves[variable].empty(); }

  // Of kAttribute1 or kAttribute2.
  const std::string& AttributeName(Variable attribute) const {
    return attribute == kAttribute1 ? SetAttributeName1 : SetAttributeName2;
  }

  // The number of pairs of the longest curve.
  int CurveRowCount() const;
  bool operator==(const CurveSetRecord&) const = default;
};

struct CurveLibrary {
  std::string LibraryTitle1;
  std::string LibraryTitle2;
  Units CurveLibraryUnits = Units::kUs;
  std::vector<CurveSetRecord> CurveSets;

  int CurveSetCount() const { return static_cast<int>(CurveSets.size()); }
  bool operator==(const CurveLibrary&) const = default;
};

// kDamagedFile for a count out of range, a pair that is not finite, or too few bytes.
Result<CurveLibrary> DecodeCurveLibrary(std::string_view bytes);

// kSubscriptOutOfRange for too many sets or pairs, kOverflow for a number that is not finite.
Result<std::string> EncodeCurveLibrary(const CurveLibrary& library);

Result<CurveLibrary> ReadCurveLibrary(std::string_view path);
Status WriteCurveLibrary(std::string_view path, const CurveLibrary& library);

}  // namespace vardune::habitat
