// A channel 10 wide and 3 deep with banks of 3 in 4, measured bank-full as set 1.
#pragma once

#include "fielddata/lib/calculated_flows.h"
#include "fielddata/lib/meter_file.h"
#include "fielddata/lib/raw_file.h"
#include "toolkit/data/derived_values.h"

namespace vardune::fielddata {

inline const MeterTable kMeters{Meter{"PRICE", "0.1+2.2*R/T"}};

// Both wet cells have an area of 18, so the calculated flow is 18 x (2.1 + 2) = 73.8.
inline CrossSectionRecord Riffle() {
  CrossSectionRecord section{
      .SectionName = "RIFFLE",
      .Points = {{0, 103}, {4, 100, 0, {2.1F}, 5.5F}, {14, 100, 0, {2}}, {18, 103}},
      .CalStage = {103},
      .GivenFlow = {72},
      .Szf = 100,
      .SetWsl = {103},
      .ElevationFormula = 2};
  UpdateSectionExtremes(section);
  RecalcSectionFlows(section);
  return section;
}

inline RawPoints RiffleReadings() {
  RawPoints raw(4);
  raw[1].Sets[0] = {.Depth = 3, .MeterNo = 1, .At = {DepthReading{40, 44, 60, 2.1F}}};
  raw[2].Sets[0].At = {DepthReading{.Vel = 2}, {.Vel = 3}, {.Vel = 1}};
  return raw;
}

}  // namespace vardune::fielddata
