// The raw file (.KWZ): the field readings behind every point's elevation and velocities. It holds
// one record for each point, section after section, and no counts of its own.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/disk/result.h"
#include "toolkit/data/data_set.h"

namespace vardune::fielddata {

constexpr std::string_view kRawFileExtension = ".KWZ";

// Where in the water column a velocity was read, as tenths of the depth from the surface.
enum MeasuringDepth : int { kSixTenths, kTwoTenths, kEightTenths };
constexpr int kMeasuringDepths = 3;

// The most that the file can hold as Revs or Angle.
constexpr int kLargestCount = 32767;

struct DepthReading {
  int Revs = 0;
  float Time = 0;  // seconds
  int Angle = 0;   // degrees by which the current is not square to the section
  float Vel = 0;   // read directly, or last computed from the meter

  bool operator==(const DepthReading&) const = default;
};

// What was read at one vertical on one visit.
struct SetReadings {
  float Depth = 0;
  int MeterNo = 0;  // 1..5; 0 for direct velocities
  std::array<DepthReading, kMeasuringDepths> At{};

  bool operator==(const SetReadings&) const = default;
};

struct RawPointRecord {
  float Rod = 0;
  std::array<SetReadings, kSetCount> Sets{};

  bool operator==(const RawPointRecord&) const = default;
};

using RawPoints = std::vector<RawPointRecord>;  // one for each point of a cross-section
using RawSections = std::vector<RawPoints>;     // one for each cross-section

RawSections BlankRawSections(const Study& study);

// Points beyond the file's last record are blank, and a meter number outside 0..5 counts as 0. A
// torn record, more records than the study has points, or a number that is not finite is
// kDamagedFile.
Result<RawSections> DecodeRawFile(std::string_view bytes, const Study& study);

// kSubscriptOutOfRange unless `raw` has a record for each point of the study; kOverflow for a
// number that the file can't hold.
Result<std::string> EncodeRawFile(const RawSections& raw, const Study& study);

// kFileNotFound when the loaded data file has none beside it.
Result<RawSections> ReadRawFile(const CommonDataSet& data);
Status WriteRawFile(const CommonDataSet& data, const RawSections& raw);

}  // namespace vardune::fielddata
