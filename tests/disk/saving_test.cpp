#include <gmock/gmock.h>

#include <cstdlib>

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
    SetDiskFaultHook([steps_left = failing_step](DiskStep, std::string_view) mutable {
      return steps_left-- <= 0 ? ErrorCode::kDiskFull : ErrorCode::kNone;
    });
    const Status status = SaveStudy();
    if (status) break;
    ASSERT_EQ(status.Error(), ErrorCode::kDiskFull);
    ASSERT_THAT(drive.Names(), ElementsAre("A.VDK", "C.YOM", "D.KWZ")) << failing_step;
    for (const std::string& name : drive.Names()) ASSERT_EQ(drive.Read(name), name);
  }
  EXPECT_EQ(failing_step, 3 * 4 + 1);
  EXPECT_THAT(drive.Names(), ElementsAre("A.VDK", "B.WSL", "D.KWZ"));
  EXPECT_EQ(drive.Read("A.VDK") + drive.Read("D.KWZ"), "new Anew D");
}

TEST(Saving, WhatAKilledProgramLeftIsUnseenAndClearedByTheNextSave) {
  ScratchDrive drive;
  WriteOldStudy(drive);
  const auto die_before_renaming = [] {
    SetDiskFaultHook([](DiskStep step, std::string_view) {
      if (step == DiskStep::kRename) std::_Exit(9);
      return ErrorCode::kNone;
    });
    return SaveStudy();
  };
  EXPECT_EXIT((void)die_before_renaming(), testing::ExitedWithCode(9), "");
  EXPECT_GT(drive.Names().size(), 3U);
  EXPECT_EQ(CountFiles("*.*"), 3);
  EXPECT_EQ(drive.Read("A.VDK"), "A.VDK");
  ASSERT_TRUE(SaveFile("E.TXT", ""));
  EXPECT_THAT(drive.Names(), ElementsAre("A.VDK", "C.YOM", "D.KWZ", "E.TXT"));
}

TEST(Saving, AReadOnlyFileStopsTheWholeSave) {
  ScratchDrive drive;
  WriteOldStudy(drive);
  std::filesystem::permissions("D.KWZ", std::filesystem::perms::owner_read);
  EXPECT_EQ(SaveStudy().Error(), ErrorCode::kReadOnlyFile);
  EXPECT_EQ(RemoveFile("D.KWZ").Error(), ErrorCode::kReadOnlyFile);
  EXPECT_EQ(drive.Read("A.VDK"), "A.VDK");
  EXPECT_TRUE(RemoveFile("NONE.TXT"));
}

TEST(Saving, ACopyKeepsTheDateAndNeverGoesOntoItself) {
  ScratchDrive drive;
  ASSERT_TRUE(SaveFiles({{"A.KWZ", "raw", DateTime{1998, 7, 4, 13, 30, 10}}}));
  EXPECT_EQ(CopyFile("A.KWZ", "c:\\a.kwz").Error(), ErrorCode::kAccessDenied);
  ASSERT_TRUE(CopyFile("A.KWZ", "B.KWZ"));
  EXPECT_EQ(drive.Read("B.KWZ"), "raw");
  EXPECT_THAT(GetFileInfo("B.KWZ")->Modified, testing::FieldsAre(1998, 7, 4, 13, 30, 10));
}

}  // namespace
}  // namespace vardune
