// Two habitat runs that share one flow and one curve set.
#pragma once

#include "habitat/lib/wua_result_file.h"
#include "support/scratch_drive.h"

namespace vardune::graphs {

// The shares are easy to check: 250 of 1000 is 25 percent, 1000 of 2000 is 50.
inline habitat::WuaResults UpperRun() {
  return {.Sources = {"Upper reach", "C:\\", "UPPER.VDK", "C:\\", "FISH.QMP", "UPPER"},
          .Flows = {10, 20},
          .GrossAreas = {1000, 2000},
          .CurveSets = {{{"01010101", "Trout", "adult", "summer"}, {250, 1000}}}};
}

// The set shared with the upper run stands second here, so matching by position would fail. The
// gross area of 0 at flow 30 tests the percentages.
inline habitat::WuaResults LowerRun() {
  return {.Sources = {"Lower reach"},
          .Flows = {20, 30},
          .GrossAreas = {2000, 0},
          .CurveSets = {{{"01010101", "Trout", "Adult", ""}, {100, 0}},
                        {{"01010101", "Trout", "adult", "winter"}, {500, 0}}}};
}

inline void WriteTwoRuns(const ScratchDrive& drive) {
  drive.Write("A.ZEP", *EncodeWuaResults(UpperRun()));
  drive.Write("B.ZEP", *EncodeWuaResults(LowerRun()));
}

}  // namespace vardune::graphs
