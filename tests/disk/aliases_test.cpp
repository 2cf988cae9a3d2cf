// Studies under long names, 8.3 names of the alias form and names that differ only in case, and the
// hidden memory of the aliases that a folder has given.
#include <gmock/gmock.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <thread>

#include "support/scratch_drive.h"
#include "toolkit/lowlevel/files.h"

namespace vardune {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

constexpr const char* kMemory = ".vardune.aliases";

// What the user is told, in order.
class Told {
 public:
  Told() {
    SetDiskNoticeHandler([this](const std::string& text) { texts_.push_back(text); });
  }
  const std::vector<std::string>& Texts() const { return texts_; }

 private:
  std::vector<std::string> texts_;
};

// As it comes off an old disk: a study under plain 8.3 names that have the alias form.
TEST(Aliases, AStudyUnderLiteralNamesOfTheAliasFormKeepsItsOwnRawFile) {
  ScratchDrive drive;
  drive.Write("tallow 2023.vdk", "2023");
  drive.Write(kMemory, "TALLOW~1.VDK tallow 2023.vdk\n");
  drive.Write("TALLOW~1.VDK", "copied study");
  drive.Write("TALLOW~1.KWZ", "copied raw");
  EXPECT_THAT(*ListFiles("*.*"), ElementsAre("TALLOW~1.VDK", "TALLOW~2.KWZ", "TALLOW~2.VDK"));
  EXPECT_EQ(*ReadFile("TALLOW~1.VDK"), "2023");
  EXPECT_FALSE(FileExists("TALLOW~1.KWZ"));
  EXPECT_EQ(*ReadFile("TALLOW~2.VDK"), "copied study");
  EXPECT_EQ(*ReadFile("TALLOW~2.KWZ"), "copied raw");

  // A file made beside either takes its study's own host name.
  ASSERT_TRUE(SaveFile("TALLOW~1.KWZ", "blank for 2023"));
  ASSERT_TRUE(SaveFile("TALLOW~2.YPD", "levels of the copy"));
  EXPECT_EQ(drive.Read("tallow 2023.KWZ"), "blank for 2023");
  EXPECT_EQ(drive.Read("TALLOW~1.KWZ"), "copied raw");
  EXPECT_EQ(drive.Read("TALLOW~1.YPD"), "levels of the copy");
  EXPECT_EQ(*ReadFile("TALLOW~2.KWZ"), "copied raw");

  // No host file is made under an alias that no study has, nor a folder.
  EXPECT_EQ(SaveFile("TALLOW~7.KWZ", "x").Error(), ErrorCode::kBadFileName);
  EXPECT_EQ(MakeDirectory("TALLOW~8").Error(), ErrorCode::kBadFileName);
  EXPECT_EQ(ReadFile("TALLOW~7.KWZ").Error(), ErrorCode::kFileNotFound);
  EXPECT_TRUE(RemoveFile("TALLOW~7.KWZ"));
  EXPECT_THAT(drive.Names(), ElementsAre(kMemory, "TALLOW~1.KWZ", "TALLOW~1.VDK", "TALLOW~1.YPD",
                                         "tallow 2023.KWZ", "tallow 2023.vdk"));
}

TEST(Aliases, ASideFileMadeUnderAnAliasByAnEarlierVersionBelongsToTheStudyThatLacksIt) {
  ScratchDrive drive;
  drive.Write("tallow 2023.vdk", "2023");
  drive.Write("TALLOW~1.KWZ", "raw 2023");
  drive.Write("tallow 2024.vdk", "2024");
  EXPECT_THAT(*ListFiles("*.*"), ElementsAre("TALLOW~1.KWZ", "TALLOW~1.VDK", "TALLOW~2.VDK"));
  BindAliases("TALLOW~1.VDK");
  drive.Write("tallow 2022.vdk", "2022");
  EXPECT_EQ(*ReadFile("TALLOW~1.VDK"), "2023");
  EXPECT_EQ(*ReadFile("TALLOW~1.KWZ"), "raw 2023");
  EXPECT_EQ(*ReadFile("TALLOW~3.VDK"), "2022");
  BindAliases("TALLOW~3.VDK");

  // Bound, the old side file keeps its name against a raw file of the study's own copied in later,
  // which is a study of its own.
  drive.Write("tallow 2023.kwz", "raw 2023 copied");
  EXPECT_EQ(*ReadFile("TALLOW~1.KWZ"), "raw 2023");
  EXPECT_EQ(*ReadFile("TALLOW~4.KWZ"), "raw 2023 copied");
}

TEST(Aliases, NamesThatDifferOnlyInCaseAreOneStudyOnlyWhereThatIsUnique) {
  ScratchDrive drive;
  drive.Write("tallow 2023.vdk", "lower");
  drive.Write("tallow 2023.kwz", "lower raw");
  drive.Write(kMemory, "TALLOW~1.KWZ tallow 2023.kwz\nTALLOW~1.VDK tallow 2023.vdk\n");
  drive.Write("TALLOW 2023.VDK", "upper");
  drive.Write("TALLOW 2023.KWZ", "upper raw");
  EXPECT_THAT(*ListFiles("*.*"),
              ElementsAre("TALLOW~1.KWZ", "TALLOW~1.VDK", "TALLOW~2.KWZ", "TALLOW~2.VDK"));
  EXPECT_EQ(*ReadFile("TALLOW~2.KWZ"), "upper raw");

  // Without its memory the folder numbers them anew, but each study keeps its own raw file.
  fs::remove(drive.Root() / kMemory);
  for (const char* stem : {"TALLOW~1", "TALLOW~2"}) {
    const std::string study = *ReadFile(std::string(stem) + ".VDK");
    EXPECT_EQ(*ReadFile(std::string(stem) + ".KWZ"), study + " raw") << stem;
  }

  // 8.3 names too.
  drive.Write("river.vdk", "river");
  drive.Write("river.kwz", "river raw");
  drive.Write("RIVER.VDK", "RIVER");
  EXPECT_EQ(*ReadFile("RIVER.VDK"), "RIVER");
  EXPECT_FALSE(FileExists("RIVER.KWZ"));
  EXPECT_EQ(*ReadFile("RIVER~1.KWZ"), "river raw");

  // A side file whose case differs from its study's, from a folder carried from Windows, is the
  // study's while no other could have it.
  drive.Write("Brook Survey.vdk", "brook");
  drive.Write("BROOK SURVEY.KWZ", "brook raw");
  EXPECT_EQ(*ReadFile("BROOKS~1.KWZ"), "brook raw");
  drive.Write("brook survey.VDK", "another brook");
  EXPECT_THAT(*ListFiles("BROOKS~*.*"),
              ElementsAre("BROOKS~1.KWZ", "BROOKS~2.VDK", "BROOKS~3.VDK"));
}

// Each memory says that 2023 is TALLOW~1 and 2022 TALLOW~2, against the order of the names.
TEST(Aliases, AMemoryIsReadWithWindowsLineEndsTabsAndTrailingBlanks) {
  const std::string forms[] = {
      "TALLOW~1.VDK tallow 2023.vdk\r\nTALLOW~2.VDK tallow 2022.vdk\r\n",
      "TALLOW~1.VDK\ttallow 2023.vdk\nTALLOW~2.VDK\ttallow 2022.vdk",
      "TALLOW~1.VDK tallow 2023.vdk  \nTALLOW~2.VDK tallow 2022.vdk\t\n\n",
      "\xEF\xBB\xBFtallow~1.vdk  tallow 2023.vdk\r\n\r\ntallow~2.vdk  tallow 2022.vdk \r\n",
  };
  for (const std::string& memory : forms) {
    ScratchDrive drive;
    const Told told;
    drive.Write("tallow 2022.vdk", "2022");
    drive.Write("tallow 2023.vdk", "2023");
    drive.Write(kMemory, memory);
    EXPECT_EQ(ReadFile("TALLOW~1.VDK").ValueOr(""), "2023") << memory;
    EXPECT_EQ(ReadFile("TALLOW~2.VDK").ValueOr(""), "2022") << memory;
    EXPECT_EQ(drive.Read(kMemory), memory);
    EXPECT_THAT(told.Texts(), IsEmpty());
  }
}

TEST(Aliases, AMemoryThatCannotBeReadIsKeptAsideAndToldOnce) {
  for (const std::string& memory :
       {std::string("TALLOW~1.VDK tallow 2023.vdk\nTALLOW~2.VDK"), std::string("\0\1\2", 3)}) {
    ScratchDrive drive;
    drive.Write("tallow 2022.vdk", "2022");
    drive.Write("tallow 2023.vdk", "2023");
    drive.Write(kMemory, memory);
    std::vector<std::string> told;
    SetDiskNoticeHandler([&](const std::string& text) { told.push_back(text); });
    EXPECT_THAT(*ListFiles("*.*"), ElementsAre("TALLOW~1.VDK", "TALLOW~2.VDK"));
    ASSERT_THAT(told, SizeIs(1));
    EXPECT_THAT(told[0], HasSubstr("C:\\ remembers cannot be read"));
    EXPECT_THAT(told[0], HasSubstr(".vardune.aliases.unread"));
    EXPECT_EQ(drive.Read(".vardune.aliases.unread"), memory);
    EXPECT_FALSE(drive.Has(kMemory));
    EXPECT_THAT(*ListFiles("*.*"), SizeIs(2));
    EXPECT_THAT(told, SizeIs(1));

    // A second one is kept beside the first.
    BindAliases("TALLOW~1.VDK");
    drive.Write(kMemory, memory);
    EXPECT_EQ(*ReadFile("TALLOW~1.VDK"), "2022");
    EXPECT_THAT(told, SizeIs(2));
    EXPECT_EQ(drive.Read(".vardune.aliases.unread.2"), memory);
  }
}

// Read only a regular file of a bounded size; say so once, go on without it, and leave it.
TEST(Aliases, AMemoryThatIsNoFileIsToldAndLeftAsItIs) {
  const std::string not_a_file = "C:\\.vardune.aliases is not a file that can be read";
  const std::pair<std::function<void(const fs::path&)>, std::string> makers[] = {
      {[](const fs::path& memory) { fs::create_directory(memory); }, not_a_file},
      {[](const fs::path& memory) { mkfifo(memory.c_str(), 0600); }, not_a_file},
      {[](const fs::path& memory) { fs::create_symlink("/dev/zero", memory); }, not_a_file},
      {[](const fs::path& memory) {
         std::ofstream(memory) << "TALLOW~1.VDK tallow 2023.vdk\n";
         fs::resize_file(memory, std::uintmax_t{5} << 20);
       },
       "C:\\.vardune.aliases is too large to be a memory of aliases (more than 4 MB)"},
  };
  for (const auto& [make, why] : makers) {
    SCOPED_TRACE(why);
    ScratchDrive drive;
    const Told told;
    drive.Write("tallow 2023.vdk", "2023");
    drive.Write("tallow 2022.vdk", "2022");
    make(drive.Root() / kMemory);
    const fs::file_type type = fs::symlink_status(drive.Root() / kMemory).type();
    EXPECT_THAT(*ListFiles("*.VDK"), ElementsAre("TALLOW~1.VDK", "TALLOW~2.VDK"));
    EXPECT_EQ(*ReadFile("TALLOW~1.VDK"), "2022");
    BindAliases("TALLOW~1.VDK");
    EXPECT_EQ(fs::symlink_status(drive.Root() / kMemory).type(), type);
    ASSERT_THAT(told.Texts(), SizeIs(1));
    EXPECT_THAT(told.Texts()[0], HasSubstr(why));
  }
}

TEST(Aliases, OnlyAdoptingAPathBindsItsAliases) {
  ScratchDrive drive;
  drive.Write("field season 2023/tallow 2023.vdk", "2023");
  EXPECT_EQ(*ReadFile("FIELDS~1\\TALLOW~1.VDK"), "2023");
  ASSERT_TRUE(SaveFile("FIELDS~1\\TALLOW~1.KWZ", "raw"));
  EXPECT_TRUE(DirectoryExists("FIELDS~1") && FileExists("FIELDS~1\\TALLOW~1.KWZ"));
  EXPECT_FALSE(drive.Has(kMemory) || drive.Has(std::string("field season 2023/") + kMemory));

  BindAliases("C:\\FIELDS~1\\TALLOW~1.VDK");
  EXPECT_EQ(drive.Read(kMemory), "FIELDS~1 field season 2023\n");
  EXPECT_EQ(drive.Read(std::string("field season 2023/") + kMemory),
            "TALLOW~1.KWZ tallow 2023.KWZ\nTALLOW~1.VDK tallow 2023.vdk\n");
  drive.Write("field season 2022/tallow 2022.vdk", "2022");
  EXPECT_EQ(*ReadFile("FIELDS~1\\TALLOW~1.VDK"), "2023");
}

TEST(Aliases, TheMemoryIsSavedThroughTheOneSafeSave) {
  ScratchDrive drive;
  const Told told;
  drive.Write("tallow 2023.vdk", "2023");
  drive.Write("tallow 2022.vdk", "2022");
  std::vector<DiskStep> steps;
  SetDiskFaultHook([&](DiskStep step, std::string_view path) {
    EXPECT_EQ(path, "C:\\.vardune.aliases");
    steps.push_back(step);
    return ErrorCode::kDiskFull;
  });
  BindAliases("TALLOW~2.VDK");
  EXPECT_THAT(steps, ElementsAre(DiskStep::kCreate));
  EXPECT_THAT(drive.Names(), ElementsAre("tallow 2022.vdk", "tallow 2023.vdk"));
  ASSERT_THAT(told.Texts(), SizeIs(1));
  EXPECT_THAT(told.Texts()[0], HasSubstr("C:\\ cannot remember the aliases"));

  SetDiskFaultHook({});
  BindAliases("TALLOW~2.VDK");
  EXPECT_EQ(drive.Read(kMemory), "TALLOW~1.VDK tallow 2022.vdk\nTALLOW~2.VDK tallow 2023.vdk\n");
}

// Another program binding in the same folder waits for this one to let go.
TEST(Aliases, TheMemoryIsChangedUnderALockOnItsFolder) {
  ScratchDrive drive;
  drive.Write("tallow 2023.vdk", "2023");
  const int folder = open(drive.Root().c_str(), O_RDONLY | O_DIRECTORY);
  ASSERT_EQ(flock(folder, LOCK_EX), 0);
  const pid_t child = fork();
  if (child == 0) {
    BindAliases("TALLOW~1.VDK");
    _exit(0);
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_FALSE(drive.Has(kMemory));
  flock(folder, LOCK_UN);
  int status = 0;
  waitpid(child, &status, 0);
  close(folder);
  EXPECT_EQ(drive.Read(kMemory), "TALLOW~1.VDK tallow 2023.vdk\n");
}

TEST(Aliases, AnEntryThatNoStudyCanUseIsLeftOut) {
  ScratchDrive drive;
  drive.Write("tallow 2022.vdk", "2022");
  drive.Write("tallow 2023.vdk", "2023");
  drive.Write("tallow 2023.kwz", "raw 2023");
  // The study's two files under two numbers, as a memory may have them where a file had to take
  // a number of its own: each line is kept as it is.
  drive.Write(kMemory, "TALLOW~2.VDK tallow 2023.vdk\nTALLOW~3.KWZ tallow 2023.kwz\n");
  EXPECT_THAT(*ListFiles("*.*"), ElementsAre("TALLOW~1.VDK", "TALLOW~2.VDK", "TALLOW~3.KWZ"));
  EXPECT_EQ(*ReadFile("TALLOW~3.KWZ"), "raw 2023");

  drive.Write(kMemory, "TALLOW2023~12345678.VDK tallow 2023.vdk\nFOO~1.VDK tallow 2022.vdk\n");
  EXPECT_THAT(*ListFiles("*.VDK"), ElementsAre("TALLOW~1.VDK", "TALLOW~2.VDK"));
  BindAliases("TALLOW~2.VDK");
  EXPECT_EQ(drive.Read(kMemory),
            "TALLOW~1.VDK tallow 2022.vdk\nTALLOW~2.KWZ tallow 2023.kwz\nTALLOW~2.VDK tallow "
            "2023.vdk\n");
}

}  // namespace
}  // namespace vardune

namespace vardune {
namespace {

// A study that a program holds keeps its name when another comes in and it goes, or is renamed on
// the host: a save under its name makes its own file anew and never lands in the other.
TEST(Aliases, ASaveUnderTheNameOfAStudyThatHasGoneNeverLandsInAnother) {
  for (const bool renamed : {false, true}) {
    SCOPED_TRACE(renamed ? "renamed" : "moved away");
    ScratchDrive drive;
    drive.Write("tallow a.vdk", "a");
    drive.Write("tallow a.kwz", "raw a");
    ASSERT_THAT(*ListFiles("*.VDK"), ElementsAre("TALLOW~1.VDK"));
    BindAliases("TALLOW~1.VDK");
    drive.Write("tallow b.vdk", "b");
    drive.Write("tallow b.kwz", "raw b");
    ASSERT_EQ(*ReadFile("TALLOW~2.VDK"), "b");
    for (const char* extension : {".vdk", ".kwz"}) {
      const fs::path from = drive.Root() / (std::string("tallow a") + extension);
      if (renamed) {
        fs::rename(from, drive.Root() / (std::string("tallow c") + extension));
      } else {
        fs::remove(from);
      }
    }
    EXPECT_FALSE(FileExists("TALLOW~1.VDK"));
    EXPECT_EQ(*ReadFile("TALLOW~2.VDK"), "b");

    ASSERT_TRUE(SaveFiles({{"TALLOW~1.VDK", "a, new title"}, {"TALLOW~1.KWZ", "raw a"}}));
    EXPECT_EQ(drive.Read("tallow a.vdk"), "a, new title");
    EXPECT_EQ(drive.Read("tallow a.kwz"), "raw a");
    EXPECT_EQ(drive.Read("tallow b.vdk"), "b");
    EXPECT_EQ(drive.Read("tallow b.kwz"), "raw b");
    EXPECT_EQ(*ReadFile("TALLOW~2.VDK"), "b");
  }
}

// A side file under a name of the alias form, as an older copy or another tool leaves it, beside a
// study that a program loads: what the load binds names the same files when it is read back.
TEST(Aliases, LoadingAStudyBesideASideFileOfTheAliasFormRenamesNothing) {
  for (const char* side : {"TALLOW~1.kwz", "TALLOW~1.klt", "TALLOW~1.ypd", "TALLOW~1.Kwz"}) {
    for (const bool has_raw : {false, true}) {
      SCOPED_TRACE(std::string(side) + (has_raw ? " with a raw file" : ""));
      ScratchDrive drive;
      drive.Write("tallow 2023.vdk", "2023");
      drive.Write(side, "side");
      const bool side_is_raw =
          std::string_view(side).substr(9) == "kwz" || std::string_view(side).substr(9) == "Kwz";
      if (has_raw && !side_is_raw) drive.Write("tallow 2023.kwz", "raw 2023");
      const auto listed = ListFiles("*.*");
      ASSERT_TRUE(listed);
      ASSERT_EQ(*ReadFile("TALLOW~1.VDK"), "2023");
      BindAliases("TALLOW~1.VDK");
      EXPECT_EQ(*ListFiles("*.*"), *listed);
      EXPECT_EQ(*ReadFile("TALLOW~1.VDK"), "2023");

      const std::vector<std::string> before = drive.Names();
      ASSERT_TRUE(SaveFiles({{"TALLOW~1.VDK", "2023 saved"}, {"TALLOW~1.KWZ", "raw saved"}}));
      EXPECT_EQ(drive.Read("tallow 2023.vdk"), "2023 saved");
      EXPECT_FALSE(drive.Has("TALLOW~1.VDK"));
      const std::string raw = side_is_raw ? side : has_raw ? "tallow 2023.kwz" : "tallow 2023.KWZ";
      EXPECT_EQ(drive.Read(raw), "raw saved");
      EXPECT_EQ(drive.Names().size(), before.size() + (side_is_raw || has_raw ? 0 : 1));
    }
  }
}

// The 8.3 name of the alias form that a program loaded is not given to a study that lacked it.
TEST(Aliases, AStudyCopiedInLaterTakesNoNameOfTheAliasFormThatWasLoaded) {
  ScratchDrive drive;
  drive.Write("TALLOW~1.VDK", "upper");
  drive.Write("tallow 2023.ypd", "orphan levels");
  ASSERT_EQ(*ReadFile("TALLOW~1.VDK"), "upper");
  BindAliases("TALLOW~1.VDK");
  drive.Write("tallow 2023.Vdk", "copied in");
  EXPECT_EQ(*ReadFile("TALLOW~1.VDK"), "upper");
  EXPECT_EQ(*ReadFile("TALLOW~1.YPD"), "orphan levels");
  EXPECT_EQ(*ReadFile("TALLOW~2.VDK"), "copied in");
}

}  // namespace
}  // namespace vardune

namespace vardune {
namespace {

// A line that names a host file exactly wins over one that names it only once trimmed, wherever it
// stands in the memory.
TEST(Aliases, AMemoryLineThatNamesAFileExactlyWinsOverATrimmedOne) {
  for (const char* memory : {"TALLOW~1.VDK tallow 2023.vdk  \nTALLOW~2.VDK tallow 2023.vdk\n",
                             "TALLOW~2.VDK tallow 2023.vdk\nTALLOW~1.VDK  tallow 2023.vdk\n"}) {
    ScratchDrive drive;
    drive.Write("tallow 2023.vdk", "2023");
    drive.Write(".vardune.aliases", memory);
    EXPECT_EQ(ReadFile("TALLOW~2.VDK").ValueOr(""), "2023") << memory;
    EXPECT_FALSE(FileExists("TALLOW~1.VDK")) << memory;
  }
}

}  // namespace
}  // namespace vardune
