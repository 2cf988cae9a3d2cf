// A name that a job, a list of result files or a time-series setup keeps names the file that it
// named when it was written, whatever is copied in beside that file later.
#include <gmock/gmock.h>

#include <functional>

#include "flowseries/lib/setup_file.h"
#include "graphs/lib/zep_list.h"
#include "habitat/lib/habitat_handoff.h"
#include "habitat/lib/job_file.h"
#include "platform/disk/files.h"
#include "support/example_series.h"
#include "support/habitat_fixtures.h"
#include "support/scratch_drive.h"

namespace vardune {
namespace {

struct Keeper {
  const char* What;
  const char* Kept;     // The host file that the name stands for when it is written.
  const char* Later;    // One that sorts before it, copied in later.
  const char* DosName;  // The alias that both would have.
  std::function<Status(const std::string& name)> Write;
};

TEST(WrittenNames, ANameWrittenIntoAnotherFileGoesOnNamingItsFile) {
  const Keeper keepers[] = {
      {"curve library of a job", "creek trout.qmp", "creek tributary.qmp", "CREEKT~1.QMP",
       [](const std::string& name) {
         habitat::Job job = habitat::FlumeProject().Job;
         job.Sources.JobCurvePath = "C:\\";
         job.Sources.JobCurveFileName = name;
         return habitat::WriteJob("C:\\FLUME.XFN", job);
       }},
      {"study of a job", "tallow trout.vdk", "tallow 2020.vdk", "TALLOW~1.VDK",
       [](const std::string& name) {
         habitat::Job job = habitat::FlumeProject().Job;
         job.Sources.JobDataPath = "C:\\";
         job.Sources.JobDataFileName = name;
         return habitat::WriteJob("C:\\FLUME.XFN", job);
       }},
      {"job of a hand-off to a graph", "tallow trout.xfn", "tallow 2020.xfn", "TALLOW~1.XFN",
       [](const std::string& name) {
         return habitat::WriteHabitatHandoff({.JobFileName = "C:\\" + name});
       }},
      {"list of result files", "tallow trout.zep", "tallow 2020.zep", "TALLOW~1.ZEP",
       [](const std::string& name) {
         return graphs::WriteZepListFile("C:\\MINE.LST", {.Files = {{.Name = "C:\\" + name}}});
       }},
      {"habitat source of a setup", "tallow trout.zep", "tallow 2020.zep", "TALLOW~1.ZEP",
       [](const std::string& name) {
         flowseries::SeriesSetup setup = flowseries::ExampleSeries();
         setup.WuaSourceFileName = "C:\\" + name;
         return flowseries::WriteSetupFile("C:\\A.YLK", setup);
       }},
  };
  for (const Keeper& keeper : keepers) {
    SCOPED_TRACE(keeper.What);
    ScratchDrive drive;
    drive.Write(keeper.Kept, "kept");
    ASSERT_EQ(ReadFile(keeper.DosName).ValueOr(""), "kept");
    ASSERT_TRUE(keeper.Write(keeper.DosName));
    drive.Write(keeper.Later, "copied in later");
    EXPECT_EQ(ReadFile(keeper.DosName).ValueOr(""), "kept");
  }
}

}  // namespace
}  // namespace vardune
