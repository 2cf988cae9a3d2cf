/*
 * Runs TANBRIK from its menus on a scratch drive to create, load, save under a new name, clear and
 * edit studies, then inspects the files left behind. The fixture writes a small metric study as
 * RIVER, and WithRiver hands it over before each run, so separate runs share only what is on the
 * drive. Several tests keep a file's bytes beforehand, to show that a refused or damaged file is
 * not rewritten. The alias tests rename files on the host, where names may be longer than DOS
 * allows. One test calls the save function directly, to make the disk fail under it.
 */
#include <gmock/gmock.h>

#include "fielddata/files/file_operations.h"
#include "fielddata/lib/study_files.h"
#include "support/folders.h"
#include "support/program_run.h"
#include "support/sample.h"
#include "support/scripted_user.h"
#include "toolkit/data/data_file.h"

namespace vardune::fielddata {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

class FileMenuTest : public testing::Test {
 protected:
  // The body runs after drive_ and river_ are constructed, so the files land on the scratch drive.
  // Both the study and its raw file are written, and river_ stays as the copy in memory from which
  // tests derive further studies.
  FileMenuTest() {
    river_.Header.Title1 = "The river";
    river_.Header.UnitsFlag = Units::kMetric;
    river_.Sections = {BlankSection().Record, BlankSection().Record};
    EXPECT_TRUE(CreateStudyFiles("RIVER.VDK", river_, BlankRawSections(river_)));
  }

  // TANBRIK as the launcher starts it, with RIVER handed over.
  ProgramRun WithRiver(const std::string& script, const std::string& position = "") {
    // The position is the resume code that the program reads as it starts; left empty, it reopens
    // no menu.
    HandOver(drive_, "RIVER", position);
    return RunProgram(drive_, "tanbrik", script);
  }

  ScratchDrive drive_;
  Study river_;
};

TEST_F(FileMenuTest, NewTakesTheConfiguredUnitsAndClearsAwayTheStudyThatItReplaces) {
  drive_.Write("VARDUNE.CFG", "\"C:\\\"\n1\n1\n");
  // The two stale files belong to the study about to be replaced. Left in place, they would be
  // taken for results of the new one.
  drive_.Write("RIVER.KLT", "stale");
  drive_.Write("RIVER.YPD", "stale");
  ASSERT_TRUE(RunProgram(drive_, "tanbrik", R"(
      key Alt-F N Enter
      type river
      key Enter Y
      type Fresh
      key Enter Enter Esc Alt-X Q)")
                  .HasEnded());
  EXPECT_THAT(drive_.Names(), ElementsAre("RIVER.KWZ", "RIVER.VDK", "VARDUNE.CFG"));
  // One raw record takes 214 bytes, and the new study has one cross section with one point.
  EXPECT_EQ(drive_.Read("RIVER.KWZ").size(), 214U);
  const Study study = *ReadStudy("RIVER.VDK");
  EXPECT_THAT(study.Header.Title1, testing::StartsWith("Fresh "));
  EXPECT_EQ(study.Header.UnitsFlag, Units::kMetric);
  EXPECT_EQ(study.Section(1).PointCount(), 1);
}

TEST_F(FileMenuTest, SaveToNewTakesTheNameOnlyOnSuccessAndCarriesTheSideFiles) {
  drive_.Write("RIVER.YPD", "levels");
  drive_.Write("RIVERB.VDK", "another study");
  drive_.Write("RIVERB.KLT", "its deck");
  const std::string ask = "key Alt-F S Enter End B Enter\n expect RIVERB.VDK already exists\n";
  // After the N the program must still be working on RIVER: the title edited next would otherwise
  // be written over RIVERB.
  ASSERT_TRUE(WithRiver(ask + "key N Esc Esc Alt-E T x Enter Enter").IsWaiting());
  EXPECT_EQ(drive_.Read("RIVERB.VDK"), "another study");

  ASSERT_TRUE(WithRiver(ask + "key Y\n expect Filename: C:\\RIVERB.VDK").IsWaiting());
  // The saved copy matches its source file by file, levels included. The deck that lay under the
  // new name came from the study it replaced, and RIVER has none to put there, so it has to go.
  for (const std::string extension : {".VDK", ".KWZ", ".YPD"}) {
    EXPECT_EQ(drive_.Read("RIVERB" + extension), drive_.Read("RIVER" + extension));
  }
  EXPECT_FALSE(drive_.Has("RIVERB.KLT"));
}

TEST_F(FileMenuTest, AFailedSaveToNewKeepsTheOldName) {
  Ui ui{.DataPath = "C:\\"};
  CommonDataSet data = {river_, "RIVER", "C:\\RIVER.VDK"};
  // Every disk step now reports a full disk. The new name may be taken over only after the write
  // has succeeded, or a later save would go to a file that was never made.
  SetDiskFaultHook([](DiskStep, std::string_view) { return ErrorCode::kDiskFull; });
  ScriptedUser user("key Enter End B Enter\n expect FILE SAVING ERROR!\n key Space");
  EXPECT_FALSE(SaveToNewDataFile(ui, data));
  EXPECT_EQ(data.DataFileName, "C:\\RIVER.VDK");
}

TEST_F(FileMenuTest, ADamagedFileIsLeftAloneAndTheLoadedStudyStays) {
  drive_.Write("BAD.VDK", "torn");
  // This study is whole and only its raw file is torn, so the load must fail on the second file as
  // well, without having replaced the study already loaded.
  drive_.Write("BADRAW.VDK", drive_.Read("RIVER.VDK"));
  drive_.Write("BADRAW.KWZ", "torn");
  ASSERT_TRUE(WithRiver(R"(
      key Alt-F L Enter Enter
      expect ERROR Loading C:\BAD.VDK
      key Space Alt-F L Enter Down Enter
      expect ERROR Loading C:\BADRAW.KWZ
      key Space
      expect Filename: C:\RIVER.VDK)")
                  .IsWaiting());
  EXPECT_EQ(drive_.Read("BAD.VDK"), "torn");
  EXPECT_EQ(drive_.Read("BADRAW.KWZ"), "torn");
  EXPECT_FALSE(drive_.Has("BAD.KWZ"));
}

// A copy of a raw file under a study's name reads as a header of one cross-section, which needs far
// fewer bytes; a study run on by 100 bytes is no more whole, nor is a raw file with a record more
// than its study has points. None is loaded, and none is written, nor given a raw file.
TEST_F(FileMenuTest, AFileOfAnotherLengthThanItsCountsGiveIsRefusedAndLeftAlone) {
  CopySample(drive_);
  const std::string raw = drive_.Read("SAMPLE.KWZ");
  const std::string longer = drive_.Read("RIVER.VDK") + std::string(100, '\0');
  // 214 bytes are exactly one raw record, so this file is made of whole records and only the count
  // of points can show that it is too long.
  const std::string longer_raw = drive_.Read("RIVER.KWZ") + std::string(214, '\0');
  drive_.Write("BAD.VDK", raw);
  drive_.Write("LONGER.VDK", longer);
  drive_.Write("LONGRAW.VDK", drive_.Read("RIVER.VDK"));
  drive_.Write("LONGRAW.KWZ", longer_raw);
  // The list is in order of name, and each L moves on to the next name with that letter: one
  // reaches LONGER, two reach LONGRAW.
  ASSERT_TRUE(WithRiver(R"(
      key Alt-F L Enter Enter
      expect ERROR Loading C:\BAD.VDK
      key Space Alt-F L Enter L Enter
      expect ERROR Loading C:\LONGER.VDK
      key Space Alt-F L Enter L L Enter
      expect ERROR Loading C:\LONGRAW.KWZ
      key Space
      expect Filename: C:\RIVER.VDK)")
                  .IsWaiting());
  EXPECT_EQ(drive_.Read("BAD.VDK"), raw);
  EXPECT_EQ(drive_.Read("LONGER.VDK"), longer);
  EXPECT_EQ(drive_.Read("LONGRAW.KWZ"), longer_raw);
  EXPECT_FALSE(drive_.Has("BAD.KWZ"));
  EXPECT_FALSE(drive_.Has("LONGER.KWZ"));
}

TEST_F(FileMenuTest, AMissingRawFileIsMadeAnew) {
  ASSERT_TRUE(RemoveFile("RIVER.KWZ"));
  ASSERT_TRUE(WithRiver("expect RIVER.KWZ) not found!\n key Space\n expect The river").IsWaiting());
  // The new raw file is blank, 6 x 214 = 1284 zero bytes, and the study itself is loaded as usual.
  EXPECT_EQ(drive_.Read("RIVER.KWZ"), std::string(std::size_t{6} * 214, '\0'));
}

TEST_F(FileMenuTest, AStudyUnderAnAliasKeepsItsRawFileWhenAnEarlierNameComesLater) {
  // Gives the study a host name too long for DOS, which the program then shows under an alias such
  // as TALLOW~1. The raw file is removed, so that the first load has to make one under that alias.
  const auto rename_study = [&](const std::string& dos_stem, const std::string& host_name) {
    fs::rename(drive_.Root() / (dos_stem + ".VDK"), drive_.Root() / host_name);
    fs::remove(drive_.Root() / (dos_stem + ".KWZ"));
  };
  rename_study("RIVER", "tallow 2023.vdk");
  ASSERT_TRUE(RunProgram(drive_, "tanbrik", R"(
      key Alt-F L Enter Enter
      expect RAW data file (C:\TALLOW~1.KWZ) not found!
      key Space
      expect The river)")
                  .IsWaiting());
  // The raw file was asked for as TALLOW~1.KWZ but lies on the host under the study's long name,
  // so the two stay a pair outside the program too.
  EXPECT_EQ(drive_.Read("tallow 2023.KWZ").size(), std::size_t{6} * 214);

  Study brook = river_;
  brook.Header.Title1 = "The brook";
  ASSERT_TRUE(CreateStudyFiles("BROOK.VDK", brook, BlankRawSections(brook)));
  rename_study("BROOK", "tallow 2022.vdk");
  // The 2022 study sorts before the 2023 one but arrives after it, so it must get TALLOW~2. Had
  // the aliases been dealt out afresh by name, TALLOW~1 would now mean the other study, and the
  // river would lose the raw file made for it above.
  const ProgramRun run = RunProgram(drive_, "tanbrik", R"(
      key Alt-F L Enter
      expect TALLOW~2.VDK
      type T
      key Enter
      expect RAW data file (C:\TALLOW~2.KWZ) not found!
      key Space
      expect The brook
      key Alt-F L Enter Enter
      expect The river
      screen river.txt)");
  ASSERT_TRUE(run.IsWaiting());
  EXPECT_THAT(run.Screens.at("river.txt"), testing::Not(HasSubstr("not found")));
  EXPECT_EQ(drive_.Read("tallow 2022.KWZ").size(), std::size_t{6} * 214);
  EXPECT_EQ(drive_.Read("tallow 2023.KWZ").size(), std::size_t{6} * 214);
}

// A study kept under plain 8.3 names that have the alias form, as it comes off an old disk, is
// copied in beside a study whose remembered alias is that very name.
TEST_F(FileMenuTest, AStudyCopiedInUnderItsOwnAliasLikeNamesKeepsItsRawFile) {
  fs::rename(drive_.Root() / "RIVER.VDK", drive_.Root() / "tallow 2023.vdk");
  fs::remove(drive_.Root() / "RIVER.KWZ");
  // The remembered alias now collides with a real file of that name. The real file keeps its name,
  // and the long-named study is listed as TALLOW~2 instead.
  drive_.Write(".vardune.aliases", "TALLOW~1.VDK tallow 2023.vdk\n");
  Study brook = river_;
  brook.Header.Title1 = "The brook";
  RawSections brook_raw = BlankRawSections(brook);
  ASSERT_TRUE(CreateStudyFiles("BROOK.VDK", brook, brook_raw));
  fs::rename(drive_.Root() / "BROOK.VDK", drive_.Root() / "TALLOW~1.VDK");
  fs::rename(drive_.Root() / "BROOK.KWZ", drive_.Root() / "TALLOW~1.KWZ");
  const std::string brook_raw_bytes = drive_.Read("TALLOW~1.KWZ");

  const ProgramRun run = RunProgram(drive_, "tanbrik", R"(
      key Alt-F L Enter
      expect TALLOW~2.VDK
      key Enter
      expect RAW data file (C:\TALLOW~1.KWZ) not found!
      key Space
      expect The river
      key Alt-F L Enter Right Enter
      expect The brook
      screen brook.txt)");
  ASSERT_TRUE(run.IsWaiting());
  EXPECT_THAT(run.Screens.at("brook.txt"), testing::Not(HasSubstr("not found")));
  // The brook's raw file must keep its bytes while the river gets one of its own under its long
  // name. No file may be left under the literal name TALLOW~2.KWZ.
  EXPECT_EQ(drive_.Read("TALLOW~1.KWZ"), brook_raw_bytes);
  EXPECT_EQ(drive_.Read("tallow 2023.KWZ").size(), std::size_t{6} * 214);
  EXPECT_FALSE(drive_.Has("TALLOW~2.KWZ"));
}

// The user hears of it before any alias of that folder is given.
TEST_F(FileMenuTest, AMemoryOfAliasesThatCannotBeReadIsToldAndKeptAside) {
  fs::rename(drive_.Root() / "RIVER.VDK", drive_.Root() / "tallow 2023.vdk");
  // The second line has an alias but no host name, which makes the whole memory unreadable. It is
  // set aside unchanged, and the long name is then given TALLOW~1 afresh.
  drive_.Write(".vardune.aliases", "TALLOW~1.VDK tallow 2023.vdk\nTALLOW~2.VDK\n");
  ASSERT_TRUE(RunProgram(drive_, "tanbrik", R"(
      expect The aliases that C:\ remembers cannot be read. They are
      expect kept in .vardune.aliases.unread.
      key Space Alt-F L Enter
      expect TALLOW~1.VDK)")
                  .IsWaiting());
  // The folder of the programs, with long names of its own, is never listed.
  EXPECT_FALSE(fs::exists(BuildFolder() / "bin" / ".vardune.aliases"));
  EXPECT_EQ(drive_.Read(".vardune.aliases.unread"), "TALLOW~1.VDK tallow 2023.vdk\nTALLOW~2.VDK\n");
}

TEST_F(FileMenuTest, ClearGoesBackToTheConfiguredUnits) {
  // The river is metric and this drive has no configuration file, so going back to U.S. units
  // shows that Clear does not keep those of the study it closes. The refused edit shows that no
  // file is open any more.
  EXPECT_TRUE(WithRiver(R"(
      expect Units: METRIC
      key Alt-F C Y
      expect Units: U.S.
      key Alt-E X
      expect You must open or create a VDK file first.)")
                  .IsWaiting());
}

TEST_F(FileMenuTest, NamesAreSavedOnYesAndDroppedOnNo) {
  const std::string edit = "key Alt-E X Down\n type POOL\n key Enter Esc\n";
  // Both runs make the same edit. The first must leave the file as it was, or the second would
  // prove nothing.
  ASSERT_TRUE(WithRiver(edit + "key N N").IsWaiting());
  EXPECT_EQ(ReadStudy("RIVER.VDK")->Section(2).SectionName, "");
  ASSERT_TRUE(WithRiver(edit + "key Y").IsWaiting());
  // Names are stored at a fixed width of 12, so POOL comes back with 8 blanks behind it.
  EXPECT_EQ(ReadStudy("RIVER.VDK")->Section(2).SectionName, "POOL        ");
}

TEST_F(FileMenuTest, AResumeCodeReopensItsMenu) {
  EXPECT_THAT(WithRiver("", " 2 ").LastScreen, HasSubstr("Insert/delete/copy"));
  EXPECT_THAT(WithRiver("", " 83 ").LastScreen, HasSubstr("Long profile graph"));
  // Blanks around a single number do no harm, but a list of numbers is no resume code and opens no
  // menu.
  EXPECT_THAT(WithRiver("", " 2 , 1 , 3 ").LastScreen, testing::Not(HasSubstr("XS names")));
  EXPECT_FALSE(drive_.Has("!VARD!.ACT"));
}

}  // namespace
}  // namespace vardune::fielddata
