// The grid of the velocity worksheet: a column for each vertical behind one of labels, and eighteen
// rows for each velocity set.
#pragma once

#include "fielddata/lib/meter_file.h"
#include "fielddata/section_draft.h"

namespace vardune::fielddata {

// The rows of one set. The four from kRevs on come once for each measuring depth.
enum VelocityRow : int {
  kCellDepthRow,
  kCellAreaRow,
  kCellFlowRow,
  kShareRow,
  kCalcVelRow,
  kMeterRow,
  kRevsRow,
  kTimeRow,
  kAngleRow,
  kVelRow,
};

constexpr int kRowsPerDepth = 4;
constexpr int kRowsPerSet = kRevsRow + kRowsPerDepth * kMeasuringDepths;

// What a cell of the grid stands for; all of these are indices.
struct VelocityPlace {
  int Point = 0;
  int Set = 0;
  VelocityRow Row = kVelRow;
  int Depth = kSixTenths;
};

VelocityPlace PlaceOf(Cell cell);
Cell CellOf(VelocityPlace place);

struct VelocityDraft : SectionDraft {
  MeterTable Meters;
  std::string SavedMeterFile;  // To which No goes back.

  int CurrentSet() const { return PlaceOf(Sheet.Cursor).Set; }
  SetReadings& ReadingsAt(VelocityPlace place) { return Raw[place.Point].Sets[place.Set]; }
  const SetReadings& ReadingsAt(VelocityPlace place) const {
    return Raw[place.Point].Sets[place.Set];
  }
};

// Water without a velocity, or a velocity without water.
bool IsProblemVertical(const VelocityDraft& draft, VelocityPlace place);

// Gives the sheet all that it needs to draw itself, and after each load the draft's columns.
void LayOutVelocityGrid(VelocityDraft& draft);
void SetVelocityColumns(VelocityDraft& draft);

}  // namespace vardune::fielddata
