// MORLEX on a small study: as the built program, or one screen at a time inside the test.
#pragma once

#include <gmock/gmock.h>

#include "hydraulics/lib/calibration_flows.h"
#include "hydraulics/lib/levels.h"
#include "hydraulics/lib/stage_discharge.h"
#include "hydraulics/lib/wsl_file.h"
#include "hydraulics/morlex.h"
#include "platform/keyboard.h"
#include "support/program_run.h"
#include "support/sample.h"
#include "support/scripted_user.h"
#include "support/trapezoid.h"
#include "toolkit/data/data_file.h"
#include "toolkit/ui/screen.h"

namespace vardune::hydraulics {

// Two trapezoids with log-log levels at the five default flows, as C:\RIVER.VDK.
struct MorlexTest : testing::Test {
  MorlexTest() {
    AdoptCalibrationFlows(study, app.Table, DefaultCalibrationFlows(study));
    RegressAllStageDischarge(study);
    for (CrossSectionRecord& section : study.Sections) section.WslMethod = WslMethod::kLogLog;
    SettleLevels(study, app.Table);
  }

  void Save() { ASSERT_TRUE(WriteStudyAndWsls(app.Data.DataFileName, study, app.Table)); }
  Study Saved() const { return *ReadStudy(app.Data.DataFileName); }
  WslTable SavedTable() const { return DecodeWslFile(drive.Read("RIVER.YPD"), Saved()).Table; }

  // Saves the study, then runs the program on it.
  ProgramRun Run(std::string_view script) {
    Save();
    HandOver(drive, "RIVER");
    return RunProgram(drive, "morlex", script);
  }

  // Saves the study, then runs the screen, which must use up the script.
  void Drive(const std::function<void(Morlex&)>& screen, std::string_view script) {
    Save();
    ScriptedUser user(script);
    SetLockKeys({.Insert = true});
    SetColorScheme(app.Ui);
    screen(app);
    EXPECT_TRUE(user.IsDone());
  }

  ScratchDrive drive;
  Morlex app{.Ui = {.Owner = Program::kMorlex, .DataPath = "C:\\"},
             .Data = {TrapezoidStudy(2), "RIVER", "C:\\RIVER.VDK"}};
  Study& study = app.Data.Study;
};

}  // namespace vardune::hydraulics
