// A study on a scratch drive, handed to a model program as MORLEX would.
#pragma once

#include <gmock/gmock.h>

#include <string>
#include <string_view>

#include "hydraulics/lib/wsl_file.h"
#include "models/support/channels.h"
#include "support/program_run.h"
#include "support/sample.h"
#include "toolkit/data/data_file.h"

namespace vardune::models {

class ModelTest : public testing::Test {
 protected:
  // A failed ASSERT_TRUE leaves only this helper, not the test that called it; the failure is
  // recorded and the test goes on.
  void Give(const Study& study, const hydraulics::WslTable& table = {}) {
    ASSERT_TRUE(WriteStudyAndWsls("C:\\REACH.VDK", study, table));
  }

  // Hands over afresh before each run, so a test can start several programs in turn on the files
  // that the last one left.
  ProgramRun Run(const std::string& program, std::string_view script, Environment variables = {}) {
    HandOver(drive_, "REACH", "2,1,3");
    return RunProgram(drive_, program, script, std::move(variables));
  }

  Study SavedStudy() const { return *ReadStudy("C:\\REACH.VDK"); }
  // Decodes against the study as it stands on the drive now, so REACH.VDK must be readable as
  // well.
  hydraulics::WslTable SavedLevels() const {
    return hydraulics::DecodeWslFile(drive_.Read("REACH.YPD"), SavedStudy()).Table;
  }
  std::string BothFiles() const { return drive_.Read("REACH.VDK") + drive_.Read("REACH.YPD"); }

  ScratchDrive drive_;
};

}  // namespace vardune::models
