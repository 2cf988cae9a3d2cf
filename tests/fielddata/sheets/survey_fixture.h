// A small study on a scratch drive, and a user at the keyboard.
#pragma once

#include <gmock/gmock.h>

#include "fielddata/field_data.h"
#include "platform/keyboard.h"
#include "support/scratch_drive.h"
#include "support/scripted_user.h"
#include "toolkit/data/data_file.h"
#include "toolkit/data/derived_values.h"

namespace vardune {

// Trapezoids 10 wide at the bed (100) and 18 wide at the banks (103).
inline CommonDataSet RiffleSurvey(int section_count) {
  CrossSectionRecord section{"RIFFLE", {{0, 103}, {4, 100}, {14, 100}, {18, 103}}};
  UpdateSectionExtremes(section);
  section.ElevationFormula = 1;
  section.Szf = section.Thalweg;
  return {{{}, std::vector(section_count, section)}, "RIVER", "C:\\RIVER.VDK"};
}

class SheetTest : public testing::Test {
 protected:
  SheetTest() { SetLockKeys({.Insert = true}); }
  ~SheetTest() override { EXPECT_TRUE(user.IsDone()); }

  Study Stored() const { return ReadStudy("C:\\RIVER.VDK").ValueOr({}); }
  fielddata::RawSections StoredReadings() const { return fielddata::ReadRawFile(data).ValueOr({}); }

  ScratchDrive drive;
  ScriptedUser user;
  fielddata::FieldData app{.Data = RiffleSurvey(3),
                           .Raw = fielddata::BlankRawSections(RiffleSurvey(3).Study)};
  Ui& ui = app.Ui;
  CommonDataSet& data = app.Data;
};

}  // namespace vardune
