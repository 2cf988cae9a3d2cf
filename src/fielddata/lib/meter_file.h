// The meter file (.MTR) in the working directory: five lines of "name","formula".
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/disk/result.h"
#include "toolkit/data/study.h"

namespace vardune::fielddata {

constexpr int kMeterCount = 5;
constexpr int kMeterNameLength = 10;
constexpr int kMeterFormulaLength = 20;
constexpr std::string_view kMeterFileExtension = ".MTR";
constexpr std::string_view kDefaultMeterFile = "VARDUNE";

struct Meter {
  std::string Name;
  std::string Formula;  // the velocity, for EvaluateFormula

  bool operator==(const Meter&) const = default;
};

using MeterTable = std::array<Meter, kMeterCount>;

// Meters beyond the last line stay empty. A line with a name alone is kDamagedFile.
Result<MeterTable> DecodeMeterFile(std::string_view bytes);
std::string EncodeMeterFile(const MeterTable& meters);

Result<MeterTable> ReadMeterFile(std::string_view path);
Status WriteMeterFile(std::string_view path, const MeterTable& meters);

// The study's MeterFileName with its extension; the suite's own file when it is blank.
std::string MeterFilePath(const HeaderRecord& header);

}  // namespace vardune::fielddata
