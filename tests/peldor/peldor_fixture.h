// PELDOR on a drive that holds the flume project.
#pragma once

#include <gmock/gmock.h>

#include "habitat/lib/job_file.h"
#include "support/habitat_fixtures.h"
#include "support/program_run.h"
#include "toolkit/data/data_file.h"

namespace vardune::habitat {

class Peldor : public testing::Test {
 protected:
  // After the test has shaped the project.
  void WriteProject() {
    ASSERT_TRUE(WriteStudy("C:\\FLUME.VDK", project_.Data.Study));
    ASSERT_TRUE(WriteCurveLibrary("C:\\FISH.QMP", project_.Library));
    ASSERT_TRUE(WriteJob("C:\\FLUME.XFN", project_.Job));
  }

  // The script must end at a wait.
  void Run(const std::string& script) {
    EXPECT_TRUE(RunProgram(drive_, program_, script).IsWaiting());
  }
  void RunWithJob(const std::string& script) { Run("key Alt-F J Enter Enter\n" + script); }

  Job StoredJob() const { return *ReadJob("C:\\FLUME.XFN"); }

  ScratchDrive drive_;
  FlumeProject project_;
  std::string program_ = "peldor";
};

}  // namespace vardune::habitat
