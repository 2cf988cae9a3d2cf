// QUENTAL under a script, on a drive that holds the example set-up as A.YLK.
#pragma once

#include <gmock/gmock.h>

#include <string>

#include "flowseries/lib/overlay_handoff.h"
#include "flowseries/lib/setup_file.h"
#include "support/example_series.h"
#include "support/program_run.h"

namespace vardune::flowseries {

class Quental : public testing::Test {
 protected:
  // Starts with the set-up loaded, as on the way back from the overlay program.
  ProgramRun RunWith(const SeriesSetup& setup, const std::string& script,
                     Environment variables = {}) {
    EXPECT_TRUE(WriteSetupFile("A.YLK", setup));
    EXPECT_TRUE(WriteOverlayHandoff({"C:\\A.YLK", "C:\\"}));
    return RunProgram(drive_, "quental", script, std::move(variables));
  }

  ProgramRun RunEmpty(const std::string& script) { return RunProgram(drive_, "quental", script); }

  SeriesSetup Saved() const { return ReadSetupFile("A.YLK").ValueOr({}); }

  ScratchDrive drive_;
};

// The keys of the naming dialogue: for a set-up without a name, and over its own file.
inline const std::string kNameItA = "\nkey Enter A Enter\n";
inline const std::string kOverwrite = "\nkey Enter Enter Y\n";

}  // namespace vardune::flowseries
