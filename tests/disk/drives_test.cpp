/*
 * Checks how DOS paths given to the disk functions reach files in the host folder that stands for
 * drive C:. A test makes its own ScratchDrive, writes files there by host name, then reads, lists
 * or saves them by DOS name; drive.Read goes back to the host name and so shows which file a save
 * reached. Names that do not fit 8.3 get numbered aliases, which BindAliases makes lasting, so the
 * order of writes, binds and removals matters.
 */
#include <gmock/gmock.h>

#include <cstdlib>

#include "support/scratch_drive.h"
#include "toolkit/lowlevel/files.h"

namespace vardune {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

TEST(Drives, NamesMatchInAnyCaseAndNewOnesAreUpperCase) {
  ScratchDrive drive;
  drive.Write("data/River.vdk", "old");
  // No folder x exists: x and the .. after it cancel out. Trailing blanks are dropped, and c:data
  // starts from the drive's current directory, here the root.
  for (const char* path :
       {"C:\\DATA\\RIVER.VDK", "c:data\\river.vdk  ", "\\data\\.\\x\\..\\River.VDK"}) {
    EXPECT_EQ(ReadFile(path).ValueOr(""), "old") << path;
    EXPECT_TRUE(IsSameFile(path, "DATA\\RIVER.VDK")) << path;
  }
  ASSERT_TRUE(SaveFile("DATA\\RIVER.VDK", "new"));
  ASSERT_TRUE(MakeDirectory("data\\out"));
  ASSERT_TRUE(SaveFile("data\\out\\a.txt", "a"));
  EXPECT_EQ(drive.Read("data/River.vdk"), "new");
  EXPECT_EQ(drive.Read("data/OUT/A.TXT"), "a");
}

TEST(Drives, BadPathsHaveTheirNumbersAndCreateNothing) {
  ScratchDrive drive;
  drive.Write("inner/FILE", "");
  drive.Write("SECRET", "outside");
  // UP leads to the parent of inner, where SECRET does exist. Once inner is the drive's root,
  // reading through UP would leave the drive.
  fs::create_directory_symlink(drive.Root(), drive.Root() / "inner/UP");
  fs::current_path("inner");
  // Climbing above the root counts as a path not found, a link that leads out as access denied.
  // The string with a NUL is given its length, 10, or it would end after the two dots.
  const std::pair<std::string, ErrorCode> cases[] = {
      {"..\\SECRET", ErrorCode::kPathNotFound},
      {"FILE/../../SECRET", ErrorCode::kPathNotFound},
      {"/etc/hostname", ErrorCode::kPathNotFound},
      {"UP\\SECRET", ErrorCode::kAccessDenied},
      {std::string("..\0\\SECRET", 10), ErrorCode::kBadFileName},
      {"...\\SECRET", ErrorCode::kBadFileName},
      {"FILE\\X", ErrorCode::kPathNotFound},
      {"", ErrorCode::kBadFileName},
      {std::string(65, 'A'), ErrorCode::kBadFileName},
      {"Q:\\X", ErrorCode::kInvalidDrive},
      {"C:\\", ErrorCode::kAccessDenied},
  };
  for (const auto& [path, error] : cases) {
    EXPECT_EQ(ReadFile(path).Error(), error) << path;
    EXPECT_EQ(SaveFile(path, "x").Error(), error) << path;
  }
  EXPECT_EQ(ReadFile("NONE.VDK").Error(), ErrorCode::kFileNotFound);
  // inner holds FILE and the link UP: a sum of 1 means that the link is not counted and no refused
  // save left anything.
  EXPECT_EQ(CountFiles("*.*") + CountDirectories("*.*"), 1);
  EXPECT_EQ(drive.Read("SECRET"), "outside");
}

TEST(Drives, LongNamesGetAliasesThatAStudyShares) {
  ScratchDrive drive;
  for (const char* name : {"river survey 1.vdk", "river survey 2.vdk", "river survey 2.kwz",
                           "TWIN.VDK", "twin.vdk", ".hidden.vdk"}) {
    drive.Write(name, name);
  }
  // Both surveys shorten to RIVERS and need a number. TWIN.VDK and twin.vdk are two host files
  // with one DOS name, so one is numbered too.
  EXPECT_THAT(*ListFiles("*.vdk"),
              ElementsAre("RIVERS~1.VDK", "RIVERS~2.VDK", "TWIN.VDK", "TWIN~1.VDK"));
  EXPECT_EQ(*ReadFile("RIVERS~2.KWZ"), "river survey 2.kwz");
  ASSERT_TRUE(SaveFiles({{"RIVERS~2.VDK", "saved"}, {"RIVERS~2.WSL", "levels"}}));
  EXPECT_EQ(drive.Read("river survey 2.vdk"), "saved");
  EXPECT_THAT(*ListFiles("RIVERS~2.*"),
              ElementsAre("RIVERS~2.KWZ", "RIVERS~2.VDK", "RIVERS~2.WSL"));
}

TEST(Drives, AnAliasStaysWithItsFileWhateverIsAddedOrRemoved) {
  ScratchDrive drive;
  drive.Write("tallow 2023.vdk", "2023");
  ASSERT_THAT(*ListFiles("*.*"), ElementsAre("TALLOW~1.VDK"));
  BindAliases("TALLOW~1.VDK");  // As a program that loads the study.
  ASSERT_TRUE(SaveFiles({{"TALLOW~1.KWZ", "raw 2023"}, {"TALLOW~1.YPD", "levels 2023"}}));
  // A new side file takes the study's host stem, with the extension as the DOS name spells it.
  EXPECT_EQ(drive.Read("tallow 2023.KWZ"), "raw 2023");
  EXPECT_EQ(drive.Read("tallow 2023.YPD"), "levels 2023");

  drive.Write("tallow 2022.vdk", "2022");
  drive.Write("tallow 2021.vdk", "2021");
  // By name alone 2021 and 2022 would take 1 and 2. As 1 is bound to 2023, they get 2 and 3.
  EXPECT_THAT(*ListFiles("*.*"), ElementsAre("TALLOW~1.KWZ", "TALLOW~1.VDK", "TALLOW~1.YPD",
                                             "TALLOW~2.VDK", "TALLOW~3.VDK"));
  EXPECT_EQ(*ReadFile("TALLOW~1.VDK"), "2023");
  EXPECT_EQ(*ReadFile("TALLOW~1.KWZ"), "raw 2023");
  EXPECT_EQ(*ReadFile("TALLOW~2.VDK"), "2021");
  EXPECT_FALSE(FileExists("TALLOW~2.KWZ"));
  // Adopting 3 makes the folder remember 2 as well, as the steps after tallow 2021.vdk is removed
  // show.
  BindAliases("TALLOW~3.VDK");

  // The alias of a file that has gone stays its own: a new file takes another, and a save under
  // it makes the file that it named anew.
  drive.Write("TALLOW~2.VDK", "copied in");
  fs::remove(drive.Root() / "tallow 2021.vdk");
  EXPECT_THAT(*ListFiles("*.VDK"), ElementsAre("TALLOW~1.VDK", "TALLOW~3.VDK", "TALLOW~4.VDK"));
  EXPECT_EQ(ReadFile("TALLOW~2.VDK").Error(), ErrorCode::kFileNotFound);
  EXPECT_EQ(*ReadFile("TALLOW~3.VDK"), "2022");
  EXPECT_EQ(*ReadFile("TALLOW~4.VDK"), "copied in");
  ASSERT_TRUE(SaveFile("TALLOW~2.VDK", "2021 again"));
  EXPECT_EQ(drive.Read("tallow 2021.vdk"), "2021 again");
  EXPECT_EQ(drive.Read("TALLOW~2.VDK"), "copied in");

  // An 8.3 name that is already an alias is given one of its own; the files that nothing binds
  // are numbered in the order of their names.
  drive.Write("TALLOW~1.VDK", "another copy");
  EXPECT_EQ(*ReadFile("TALLOW~1.VDK"), "2023");
  // The first copy was listed as 4 but not bound. TALLOW~1.VDK sorts before TALLOW~2.VDK and takes
  // 4, so the first copy moves to 5.
  EXPECT_EQ(*ReadFile("TALLOW~4.VDK"), "another copy");
  EXPECT_EQ(*ReadFile("TALLOW~5.VDK"), "copied in");
}

// Looking through folders leaves nothing in them; a folder remembers its aliases once a path
// through one is adopted.
TEST(Drives, AFolderRemembersItsAliasesOnlyOnceOneIsAdopted) {
  ScratchDrive drive;
  drive.Write("field season 2023/tallow 2023.vdk", "2023");
  drive.Write("photos/summer trip.jpg", "");
  const auto remembers = [&](const std::string& folder) {
    return fs::exists(drive.Root() / folder / ".vardune.aliases");
  };
  EXPECT_THAT(*ListDirectories("*."), ElementsAre("FIELDS~1", "PHOTOS"));
  EXPECT_THAT(*ListFiles("PHOTOS\\*.*"), ElementsAre("SUMMER~1.JPG"));
  EXPECT_EQ(CountDirectories("PHOTOS\\*."), 0);
  EXPECT_EQ(CountDirectories("FIELDS~1\\*."), 0);
  EXPECT_THAT(*ListFiles("FIELDS~1\\*.VDK"), ElementsAre("TALLOW~1.VDK"));
  EXPECT_TRUE(DirectoryExists("FIELDS~1"));
  EXPECT_EQ(*ReadFile("FIELDS~1\\TALLOW~1.VDK"), "2023");
  EXPECT_FALSE(remembers(".") || remembers("photos") || remembers("field season 2023"));

  // The memory lies in the folder that holds the adopted name: for the folder FIELDS~1 itself that
  // is the root.
  BindAliases("FIELDS~1\\");
  EXPECT_TRUE(remembers("."));
  EXPECT_FALSE(remembers("field season 2023"));
  BindAliases("FIELDS~1\\TALLOW~1.VDK");
  EXPECT_TRUE(remembers("field season 2023"));
  EXPECT_FALSE(remembers("photos"));

  drive.Write("field season 2022/tallow 2022.vdk", "2022");
  EXPECT_EQ(*ReadFile("FIELDS~1\\TALLOW~1.VDK"), "2023");
  EXPECT_EQ(*ReadFile("FIELDS~2\\TALLOW~1.VDK"), "2022");
}

TEST(Drives, MasksTellFilesFromDirectories) {
  ScratchDrive drive;
  for (const char* name : {"A.VDK", "AB.VDK", "ABC.VDK", "AB.TXT", "SUB/X"})
    drive.Write(name, "12");
  // A question mark before the dot may also match nothing, so A.VDK fits, while ABC.VDK is a
  // letter too long.
  EXPECT_THAT(*ListFiles("C:\\A?.V*"), ElementsAre("A.VDK", "AB.VDK"));
  EXPECT_THAT(*ListDirectories("*.*"), ElementsAre("SUB"));
  EXPECT_EQ(CountDirectories("c:\\sub"), 1);
  EXPECT_EQ(ListFiles("*.WSL").Error(), ErrorCode::kFileNotFound);
  EXPECT_EQ(ListFiles("NONE\\*.*").Error(), ErrorCode::kPathNotFound);
  EXPECT_FALSE(FileExists("SUB"));
  EXPECT_EQ(*GetFileSize("SUB\\X"), 2);
}

TEST(Drives, MoreDrivesComeFromTheEnvironment) {
  ScratchDrive drive;
  drive.Write("stick/A.TXT", "a");
  const std::string root = drive.Root();
  // Each entry is a letter in either case and its host folder. The folder for A is not made, so A
  // is listed but not ready; E has no entry and is invalid.
  setenv("VARDUNE_DRIVES", ("d=" + root + "/stick:A=" + root + "/unplugged").c_str(), 1);
  EXPECT_EQ(DriveLetters(), "ACD");
  EXPECT_EQ(LastDriveLetter(), 'D');
  EXPECT_TRUE(IsSameFile("D:A.TXT", "C:\\STICK\\A.TXT"));
  EXPECT_EQ(DriveReady('a').Error(), ErrorCode::kDriveNotReady);
  EXPECT_EQ(DiskFreeSpace('E').Error(), ErrorCode::kInvalidDrive);
  // The variable belongs to the whole process and would give later tests the extra drives.
  unsetenv("VARDUNE_DRIVES");
}

TEST(Drives, ProgramsAreFoundBesideTheRunningOne) {
  ScratchDrive drive;
  // The drive is empty, so these names must be found in the folder of the running program.
  EXPECT_TRUE(FileExists("DISK_TEST.EXE"));
  EXPECT_TRUE(ReadFile("disk_test.exe"));
  EXPECT_FALSE(FileExists("TRAMBEL.EXE"));
  // Their folder has long names, but is never listed, and so keeps no memory.
  EXPECT_FALSE(fs::exists(fs::read_symlink("/proc/self/exe").parent_path() / ".vardune.aliases"));
}

}  // namespace
}  // namespace vardune

namespace vardune {
namespace {

// A study reached through a link keeps its files together beside the file that its data came
// from; a link that leads off the drive is said to be one.
TEST(Drives, AStudyReachedThroughALinkIsWrittenBesideTheFileItWasReadFrom) {
  ScratchDrive drive;
  drive.Write("DATA/B.VDK", "study");
  drive.Write("DATA/B.KWZ", "raw, old");
  fs::create_symlink("DATA/B.VDK", drive.Root() / "A.VDK");
  ASSERT_EQ(*ReadFile("C:\\A.VDK"), "study");
  // There is no A.KWZ on the drive: the link ties A to DATA/B, so DATA/B.KWZ is read.
  EXPECT_EQ(*ReadFile("C:\\A.KWZ"), "raw, old");
  ASSERT_TRUE(SaveFiles({{"C:\\A.VDK", "study, new point"},
                         {"C:\\A.KWZ", "raw, new point"},
                         {"C:\\A.YPD", "levels"}}));
  EXPECT_EQ(drive.Read("DATA/B.VDK"), "study, new point");
  EXPECT_EQ(drive.Read("DATA/B.KWZ"), "raw, new point");
  EXPECT_EQ(drive.Read("DATA/B.YPD"), "levels");
  // A rename onto A.VDK itself would put a plain file in place of the link and leave DATA/B.VDK
  // old.
  EXPECT_TRUE(fs::is_symlink(drive.Root() / "A.VDK"));
  EXPECT_FALSE(drive.Has("A.KWZ") || drive.Has("A.YPD"));

  std::vector<std::string> told;
  SetDiskNoticeHandler([&](const std::string& text) { told.push_back(text); });
  fs::create_symlink("/etc/hostname", drive.Root() / "OUT.VDK");
  EXPECT_EQ(ReadFile("C:\\OUT.VDK").Error(), ErrorCode::kAccessDenied);
  ASSERT_EQ(told.size(), 1U);
  EXPECT_THAT(told[0], testing::HasSubstr("C:\\OUT.VDK is a link to a place outside drive C:"));
  EXPECT_THAT(told[0], testing::HasSubstr("VARDUNE_DRIVES"));
}

}  // namespace
}  // namespace vardune
