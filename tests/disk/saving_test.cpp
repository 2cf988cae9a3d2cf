/*
 * Checks that a save of several files takes effect whole or not at all. SaveStudy replaces, adds
 * and removes files in one call, while a fault or a death is set for one disk step after another.
 * Reading through ReadFile finishes or clears what a dead program left, so it comes before any
 * look at the folder itself.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <cstdlib>

#include "support/disk_faults.h"
#include "support/scratch_drive.h"
#include "toolkit/lowlevel/files.h"

namespace vardune {
namespace {

using testing::ElementsAre;

// One file of each kind: replaced, new, removed, replaced.
Status SaveStudy() {
  return SaveFiles({{"A.VDK", "new A"}, {"B.WSL", "new B"}, {"C.YOM"}, {"D.KWZ", "new D"}});
}

void WriteOldStudy(const ScratchDrive& drive) {
  for (const char* name : {"A.VDK", "C.YOM", "D.KWZ"}) drive.Write(name, name);
}

TEST(Saving, AFaultAtAnyStepLeavesEveryFileAsItWas) {
  ScratchDrive drive;
  WriteOldStudy(drive);
  int failing_step = 0;
  for (;; ++failing_step) {
    // With failing_step 2, two steps pass and the third and all later ones fail. The loop ends
    // when a save meets no failing step.
    SetDiskFaultHook([steps_left = failing_step](DiskStep, std::string_view) mutable {
      return steps_left-- <= 0 ? ErrorCode::kDiskFull : ErrorCode::kNone;
    });
    const Status status = SaveStudy();
    if (status) break;
    ASSERT_EQ(status.Error(), ErrorCode::kDiskFull);
    ASSERT_THAT(drive.Names(), ElementsAre("A.VDK", "C.YOM", "D.KWZ")) << failing_step;
    for (const std::string& name : drive.Names()) ASSERT_EQ(drive.Read(name), name);
  }
  // Three new contents and the journal are created, written and synced; then four renames.
  EXPECT_EQ(failing_step, 4 * 3 + 4);
  EXPECT_THAT(drive.Names(), ElementsAre("A.VDK", "B.WSL", "D.KWZ"));
  EXPECT_EQ(drive.Read("A.VDK") + drive.Read("D.KWZ"), "new Anew D");
}

// Through the seam, which finishes what a killed program left.
std::string StudyAsRead() {
  std::string study;
  for (const char* name : {"A.VDK", "B.WSL", "C.YOM", "D.KWZ"}) {
    study += std::string(name) + "=" + ReadFile(name).ValueOr("none") + " ";
  }
  return study;
}

TEST(Saving, AProgramKilledAtAnyStepLeavesTheOldFilesOrTheNewOnes) {
  const std::string old_study = "A.VDK=A.VDK B.WSL=none C.YOM=C.YOM D.KWZ=D.KWZ ";
  const std::string new_study = "A.VDK=new A B.WSL=new B C.YOM=none D.KWZ=new D ";
  // Steps 0 to 8 make the three contents, 9 to 11 the journal, 12 to 15 the renames. Death at 10,
  // the journal's write, leaves the old files; from 11 on, the new.
  for (int dying_step = 0; dying_step < 4 * 3 + 4; ++dying_step) {
    ScratchDrive drive;
    WriteOldStudy(drive);
    const auto die = [dying_step] {
      DieAtStep(dying_step);
      return SaveStudy();
    };
    EXPECT_EXIT((void)die(), testing::ExitedWithCode(kKilledStatus), "");
    // Once the journal is written whole, the save is as good as done.
    EXPECT_EQ(StudyAsRead(), dying_step <= 3 * 3 + 1 ? old_study : new_study) << dying_step;
    // Old and new study both have three files: B.WSL comes as C.YOM goes.
    EXPECT_EQ(CountFiles("*.*"), 3) << dying_step;
    // Reading and listing have cleared away the killed program's scratch files.
    EXPECT_EQ(drive.Names().size(), 3U) << dying_step;
  }
}

TEST(Saving, AJournalLeftInADirectoryRenamesOnlyWithinIt) {
  ScratchDrive drive;
  // The scratch and journal names carry a process number. This one has ended and been waited for,
  // so its files count as left behind.
  const pid_t ended = fork();
  if (ended == 0) std::_Exit(0);
  waitpid(ended, nullptr, 0);
  const std::string scratch = ".vardune-" + std::to_string(ended) + "-0.new";
  drive.Write("A.VDK", "old");
  drive.Write(scratch, "scratch");
  using namespace std::literals;
  // Pairs of target and source, closed by end. The first two pairs reach outside the folder and
  // are passed over; had the first run, the scratch file would be gone before the third puts it
  // onto A.VDK.
  drive.Write(".vardune-" + std::to_string(ended) + ".jnl",
              "../A.VDK\0"s + scratch + "\0A.VDK\0../B.VDK\0A.VDK\0"s + scratch + "\0end\0"s);
  EXPECT_EQ(ReadFile("A.VDK").ValueOr(""), "scratch");
  EXPECT_THAT(drive.Names(), ElementsAre("A.VDK"));
}

TEST(Saving, AReadOnlyFileStopsTheWholeSave) {
  ScratchDrive drive;
  WriteOldStudy(drive);
  std::filesystem::permissions("D.KWZ", std::filesystem::perms::owner_read);
  // D.KWZ comes last in the list, yet A.VDK before it must stay old.
  EXPECT_EQ(SaveStudy().Error(), ErrorCode::kReadOnlyFile);
  EXPECT_EQ(RemoveFile("D.KWZ").Error(), ErrorCode::kReadOnlyFile);
  EXPECT_EQ(drive.Read("A.VDK"), "A.VDK");
  EXPECT_TRUE(RemoveFile("NONE.TXT"));
}

TEST(Saving, ACopyKeepsTheDateAndNeverGoesOntoItself) {
  ScratchDrive drive;
  ASSERT_TRUE(SaveFiles({{"A.KWZ", "raw", DateTime{1998, 7, 4, 13, 30, 10}}}));
  // The two spellings name one file, so the copy is refused.
  EXPECT_EQ(CopyFile("A.KWZ", "c:\\a.kwz").Error(), ErrorCode::kAccessDenied);
  ASSERT_TRUE(CopyFile("A.KWZ", "B.KWZ"));
  EXPECT_EQ(drive.Read("B.KWZ"), "raw");
  EXPECT_THAT(GetFileInfo("B.KWZ")->Modified, testing::FieldsAre(1998, 7, 4, 13, 30, 10));
}

}  // namespace
}  // namespace vardune
