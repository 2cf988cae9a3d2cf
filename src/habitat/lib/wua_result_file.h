// The result file of a run (.ZEP), which stands on its own: the time-series and comparison programs
// read it without the job, the study or the library.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "habitat/lib/labels.h"
#include "platform/disk/result.h"

namespace vardune::habitat {

constexpr std::string_view kWuaResultExtension = ".ZEP";
constexpr int kMaxResultCurveSets = 10;

struct CurveSetResult {
  CurveSetLabel Label;
  std::vector<float> Wua;  // by flow

  bool operator==(const CurveSetResult&) const = default;
};

// Areas are per 1000 units of reach length.
struct WuaResults {
  JobSources Sources;
  std::vector<float> Flows;       // at most kMaxFlows
  std::vector<float> GrossAreas;  // by flow
  std::vector<CurveSetResult> CurveSets;

  bool operator==(const WuaResults&) const = default;
};

// 0 unless both areas are above 0.
inline double PercentOfGross(float wua, float gross_area) {
  return wua > 0 && gross_area > 0 ? 100.0 * wua / gross_area : 0;
}

// "C:\DATA\RIVER.ZEP" for the job "C:\DATA\RIVER.XFN".
std::string WuaResultFileName(std::string_view job_file_name);

// Curve sets beyond the tenth are not read. kDamagedFile for any other count out of range, a
// number that is not finite, or too few bytes.
Result<WuaResults> DecodeWuaResults(std::string_view bytes);

// kSubscriptOutOfRange for too many flows or curve sets, or for lists of unequal length;
// kOverflow for a number that is not finite; kBadFileName for a path too long for its field.
Result<std::string> EncodeWuaResults(const WuaResults& results);

Result<WuaResults> ReadWuaResultFile(std::string_view path);

}  // namespace vardune::habitat
