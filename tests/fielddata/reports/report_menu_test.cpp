/*
 * Drives the whole program through its report menu and checks the files it leaves. The fixture
 * stores a study of two sections on a scratch drive, and a run starts the program, loads that
 * study and plays a script of keys and expected screen texts. Files stay on the drive between the
 * runs of one test, so a later run can meet what an earlier one wrote.
 */
#include <gmock/gmock.h>

#include "fielddata/lib/study_files.h"
#include "riffle.h"
#include "support/program_run.h"
#include "toolkit/data/data_file.h"

namespace vardune::fielddata {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

class ReportMenu : public testing::Test {
 protected:
  void SetUp() override {
    Study study{.Header = {.Title1 = "Mill Creek"}, .Sections = {Riffle(), Riffle()}};
    // A name of its own lets a test tell from the text which section was written.
    study.Section(2).SectionName = "POOL";
    // With no calculated flows stored, the 73.80 found later has to come from the report.
    study.Section(2).CalcFlow = {};
    ASSERT_TRUE(WriteStudyAndRaw("RIVER.VDK", study, {RiffleReadings(), RawPoints(4)}));
  }

  // Loads the study first; every script must end back on the status panel.
  testing::AssertionResult Run(const std::string& script) {
    // The last expectation proves that the script closed all it had opened, and IsWaiting that the
    // program is still running then.
    return RunProgram(drive_, "tanbrik",
                      "key Alt-F L Enter Enter\n" + script + "\nexpect Free memory")
        .IsWaiting();
  }

  ScratchDrive drive_;
};

TEST_F(ReportMenu, TheFlowReportsSaveTheRecalculatedFlows) {
  ASSERT_TRUE(Run(R"(
      key Alt-R P Down
      expect Cal/Vel Set OK
      key Esc Esc Alt-R C
      expect WeightFactor
      key Esc Esc Alt-R H
      expect Perim.
      key Esc Esc Alt-R S Esc Esc)"));
  EXPECT_THAT(drive_.Read("SUMMARY.TXT"),
              AllOf(HasSubstr("Filename: C:\\RIVER.VDK\r\nMill Creek\r\n"),
                    HasSubstr("  2 POOL              73.80\r\n")));
  // Read from disk, so the flow was saved with the study and not just printed.
  EXPECT_FLOAT_EQ(ReadStudy("RIVER.VDK")->Section(2).CalcFlow[0], 73.8F);
}

TEST_F(ReportMenu, ListsOneSectionWithItsReadings) {
  ASSERT_TRUE(Run("key Alt-R B x s Esc s Enter y Esc Esc"));
  EXPECT_THAT(drive_.Read("XSDATA.TXT"), AllOf(HasSubstr("REVS@.6"), Not(HasSubstr("POOL"))));
}

TEST_F(ReportMenu, TheVelocitySummaryNeedsAMeterFileAndTellsOfABadFormula) {
  ASSERT_TRUE(WriteMeterFile("OTHER.MTR", {Meter{"BAD", "R/0"}}));
  // Only OTHER.MTR exists, not the default file. Answering n must leave no report behind; the next
  // run answers y and takes the file with the formula that divides by 0.
  ASSERT_TRUE(Run("key Alt-R V\nexpect (VARDUNE.MTR) not found\nkey n"));
  EXPECT_FALSE(drive_.Has("VELSUMM.TXT"));
  ASSERT_TRUE(Run("key Alt-R V y Enter\nexpect Check Meter Formula\nkey Enter Esc Esc"));

  ASSERT_TRUE(WriteMeterFile("OTHER.MTR", kMeters));
  EXPECT_TRUE(Run("key Alt-R V o\nexpect 54.90       73.80\nkey Esc Esc"));
}

TEST_F(ReportMenu, ExportsWhatIsMarkedAndOverwritesOnlyWhenTold) {
  ASSERT_TRUE(Run(R"(
      key Alt-R E Enter Enter Space Esc Down Space Esc
      expect Exporting 1 Variables for 1 Cross-sections
      key y n Alt-R E Enter Enter
      expect already exists
      key n Esc)"));
  // The one marked variable comes after the X and Y columns, which are there without being marked.
  EXPECT_THAT(
      drive_.Read("RIVER.XY"),
      AllOf(HasSubstr("POOL\"\r\n\"X-offset\",\"Y-elev\",\"SZF\"\r\n"), Not(HasSubstr("RIFFLE"))));
}

TEST_F(ReportMenu, NeitherAReportNorTheExportReplacesAFileOfTheStudy) {
  const std::string study = drive_.Read("RIVER.VDK");
  const std::string raw = drive_.Read("RIVER.KWZ");
  // An existing report brings up the question that leads to another name, and that name is a file
  // of the study. The export is given its name in small letters, which must not get it past the
  // check.
  drive_.Write("SUMMARY.TXT", "old");
  ASSERT_TRUE(Run(R"(
      key Alt-R E Enter Ctrl-Del
      type river.vdk
      key Enter
      expect C:\RIVER.VDK is a file of the loaded study
      key Enter Esc Alt-R S
      expect already exists
      key N Enter Ctrl-Del
      type RIVER.KWZ
      key Enter
      expect C:\RIVER.KWZ is a file of the loaded study
      key Enter Esc)"));
  EXPECT_EQ(drive_.Read("RIVER.VDK"), study);
  EXPECT_EQ(drive_.Read("RIVER.KWZ"), raw);
  EXPECT_EQ(drive_.Read("SUMMARY.TXT"), "old");
}

TEST_F(ReportMenu, EveryHelpEntryHasItsTopic) {
  EXPECT_TRUE(Run(R"(
      key Alt-H G
      expect THE MENUS
      key Esc Alt-H M F
      expect THE FILE MENU
      key Esc Alt-H Enter D
      expect THE DATA MENU
      key Esc Alt-H Enter E
      expect THE EDIT MENU
      key Esc Alt-H Enter R
      expect THE REPORT MENU
      key Esc Alt-H E
      expect IN A FIELD
      key Esc Alt-H P
      expect FROM FIELD BOOK
      key Esc)"));
}

}  // namespace
}  // namespace vardune::fielddata
