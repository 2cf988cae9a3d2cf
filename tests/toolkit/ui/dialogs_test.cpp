#include <gmock/gmock.h>

#include <filesystem>

#include "platform/disk/files.h"
#include "support/scratch_drive.h"
#include "support/scripted_user.h"
#include "toolkit/text/run_time_error.h"
#include "toolkit/text/texts.h"
#include "toolkit/ui/data_file_screens.h"
#include "toolkit/ui/help.h"
#include "toolkit/ui/prompts.h"
#include "toolkit/ui/report_dialog.h"
#include "toolkit/ui/viewer.h"

namespace vardune {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::Optional;
using testing::StartsWith;

class Dialogs : public testing::Test {
 protected:
  void TearDown() override { EXPECT_TRUE(user_.IsDone()); }

  void Script(std::string_view script) {
    EXPECT_TRUE(user_.IsDone());
    user_.Then(script);
  }

  void RunReport(ReportDialog dialog = {}) {
    dialog.Naming.DefaultName = "OUT.TXT";
    RunReportDialog(ui_, dialog, [](const std::string& path) { return Lines{"new " + path}; });
  }

  ScratchDrive drive_;
  ScriptedUser user_;
  Ui ui_{.DataPath = "C:\\"};
};

TEST_F(Dialogs, APathIsCheckedOrCreated) {
  Script("key End\ntype data\nkey Enter\nexpect PATH DOES NOT EXIST\nkey Space Esc");
  EXPECT_EQ(EditDataPath(ui_, ""), std::nullopt);
  Script("key End\ntype data\nkey Enter\nexpect CREATE\nkey y");
  EXPECT_EQ(EditDataPath(ui_, "", AllowCreatePath::kYes), "C:\\DATA\\");
  EXPECT_TRUE(drive_.Has("DATA"));
  Script("key Ctrl-Del\ntype c:data\nkey Enter");
  EXPECT_EQ(EditPath(ui_, "C:\\DATA\\", ""), "C:\\");
  Script("key Ctrl-Del Enter");
  EXPECT_EQ(EditPath(ui_, "C:\\DATA\\", ""), "C:\\DATA\\");
}

TEST_F(Dialogs, TheTreeRefusesAPathThatLeavesNoRoomForAFileName) {
  // The tree lists C:\, five ABCDEFGH one in the other, then ABC and ABCD in the last: 52
  // characters and a name of 12 make the longest full name, 64.
  std::filesystem::create_directories(drive_.Root() /
                                      "ABCDEFGH/ABCDEFGH/ABCDEFGH/ABCDEFGH/ABCDEFGH/ABCD");
  ASSERT_TRUE(MakeDirectory("C:\\ABCDEFGH\\ABCDEFGH\\ABCDEFGH\\ABCDEFGH\\ABCDEFGH\\ABC"));
  for (const AllowCreatePath create : {AllowCreatePath::kNo, AllowCreatePath::kYes}) {
    Script("key F2 End Enter\nexpect PATH DOES NOT EXIST\nkey Space Esc");
    EXPECT_EQ(EditDataPath(ui_, "", create), std::nullopt);
  }
  Script("key F2 End Up Enter");
  EXPECT_EQ(EditDataPath(ui_, ""), "C:\\ABCDEFGH\\ABCDEFGH\\ABCDEFGH\\ABCDEFGH\\ABCDEFGH\\ABC\\");
}

// The path chosen is kept, in the configuration too, so its alias must go on naming that folder.
TEST_F(Dialogs, AFolderChosenInTheTreeKeepsItsAliasWhenAnotherComesLater) {
  drive_.Write("field season 2023/NOTES.TXT", "2023");
  Script("key F2 Down Enter");
  EXPECT_EQ(EditDataPath(ui_, ""), "C:\\FIELDS~1\\");
  drive_.Write("field season 2022/NOTES.TXT", "2022");
  EXPECT_EQ(ReadFile("C:\\FIELDS~1\\NOTES.TXT").ValueOr(""), "2023");
}

TEST_F(Dialogs, AFailedLoadIsToldOnItsOwnRow) {
  const std::string path =
      "C:\\ABCDEFGH\\ABCDEFGH\\ABCDEFGH\\ABCDEFGH\\ABCDEFGH\\ABCDEFGH\\ABCDEFG\\TALLOW~1.VDK";
  Script("expect ERROR Loading\nkey Space");
  CommonDataSet data;
  EXPECT_FALSE(LoadDataFile(ui_, data, path));
  EXPECT_EQ(ScreenRow(24), " " + ("ERROR Loading " + path).substr(0, 79));
  EXPECT_EQ(ScreenRow(25), (" Loading " + path).substr(0, 80));
}

TEST_F(Dialogs, TheTreeOpensOnThePathAndSkipsNamesWithAnExtension) {
  for (const char* name : {"A", "A\\DEEP", "B.OLD", "C"}) ASSERT_TRUE(MakeDirectory(name));
  Script("key F2 Down Enter");
  EXPECT_EQ(EditPath(ui_, "C:\\A\\DEEP\\", ""), "C:\\C\\");
  Script("expect Cannot check disk\nkey Esc");
  EXPECT_EQ(ChooseDirectory(ui_, "Q:\\"), std::nullopt);
  ui_.Owner = Program::kVdkplt;
  Script("key End x F2");
  EXPECT_EQ(EditDataPath(ui_, ""), "C:\\X\\");
}

TEST_F(Dialogs, MasksAndBaseNames) {
  // An empty mask is all files, whichever key left it; Esc cancels only a mask that was typed.
  for (const char* key : {"Down", "Enter"}) {
    Script(std::string("key Ctrl-Del ") + key);
    EXPECT_EQ(EditFileMask(ui_, "*.TXT"), "*.*") << key;
  }
  Script("key Esc");
  EXPECT_EQ(EditFileMask(ui_, ""), "*.*");
  Script("key Esc");
  EXPECT_EQ(EditFileMask(ui_, "*.TXT"), std::nullopt);
  Script("key F1\nexpect base name\nkey Esc\ntype ..\\a b\nkey Enter");
  EXPECT_EQ(EditNewBaseName(ui_, ""), "AB");
  Script("type ..\nkey Enter");
  EXPECT_EQ(EditNewBaseName(ui_, ""), std::nullopt);
}

TEST_F(Dialogs, EscPutsTheOldDataPathBackOneColumnRightOfTheField) {
  ui_.DataPath = "C:\\OLD\\";
  Script("key End\ntype new\nkey Esc Esc");
  EXPECT_EQ(EditDataPath(ui_, ""), std::nullopt);
  // The field starts at column 14, where the edited text stood.
  EXPECT_EQ(ScreenRow(24).substr(13, 1 + 46), " " + PadRight("C:\\OLD\\", 46));
}

TEST_F(Dialogs, PickLists) {
  Script("expect NO FILES matching C:\\*.VDK\nkey Enter");
  EXPECT_EQ(PickFile(ui_, "", "C:\\", "*.VDK"), std::nullopt);
  for (const char* name : {"R2.VDK", "A.VDK", "R1.VDK"}) drive_.Write(name, "");
  Script("key r r r z Enter");
  EXPECT_EQ(PickFile(ui_, "", "C:\\", "*.VDK"), "R1.VDK");

  Study study;
  study.Sections.resize(kMaxSections);
  Script("key PgDn PgDn Left Enter");
  EXPECT_EQ(SelectCrossSection(ui_, study, 0), 37);
  Script("key Space Down Enter Enter Down Space Esc");
  EXPECT_THAT(MultiSelectList(ui_, {" a", " b", " c"}, 3), ElementsAre(0, 2));
}

TEST_F(Dialogs, TheViewerStaysWithinTheText) {
  Lines lines;
  for (int number = 1; number <= 30; ++number) lines.push_back(std::to_string(number));
  lines.back() = Blanks(295) + "far";
  ASSERT_TRUE(SaveLines("LONG.TXT", lines));
  Script("key PgUp PgDn PgDn Down End\nexpect far\nkey Home Left Esc");
  ViewTextFile(ui_, "LONG.TXT");
  EXPECT_THAT(ScreenRow(2), StartsWith("7 "));

  ui_.Owner = Program::kVdkwsp;
  Script("expect longer than 255\nkey Enter\nexpect Error opening NONE.TXT. Hit key\nkey Enter");
  ViewTextFile(ui_, "LONG.TXT");
  ViewTextFile(ui_, "NONE.TXT");
}

std::string NumberedLines(int count) {
  std::string bytes;
  for (int number = 1; number <= count; ++number)
    bytes += "Line " + std::to_string(number) + "\r\n";
  return bytes;
}

// The page from row 2 down: "Line <first>" to "Line <first + 23>".
void ExpectPageFrom(int first) {
  for (int row = 2; row <= kScreenRows; ++row) {
    EXPECT_EQ(TrimText(ScreenRow(row)), "Line " + std::to_string(first + row - 2)) << row;
  }
}

TEST_F(Dialogs, TheViewerPagesThroughAFileOfAnySizeFromDisk) {
  drive_.Write("SHORT.TXT", NumberedLines(1000));
  Script("key Ctrl-End Esc");
  ViewTextFile(ui_, "SHORT.TXT");
  ExpectPageFrom(977);
  // The jump's notice on the name row is gone again once the page is read.
  EXPECT_THAT(ScreenRow(1), Not(HasSubstr("Please wait")));
  EXPECT_THAT(ScreenRow(1), EndsWith(Repeat(kRuleCharacter, 18)));
  Script("key Ctrl-End PgUp Up Up Down Esc");
  ViewTextFile(ui_, "SHORT.TXT");
  ExpectPageFrom(952);

  // Far more than memory would hold: the lines that the viewer reaches, then a gigabyte of
  // nothing.
  drive_.Write("BIG.TXT", NumberedLines(20000));
  std::filesystem::resize_file(drive_.Root() / "BIG.TXT", std::uintmax_t{1} << 30);
  Script("expect Not enough memory to read entire file\nkey Enter Ctrl-End Esc");
  ViewTextFile(ui_, "BIG.TXT");
  ExpectPageFrom(16384 - 23);
  Script("key Ctrl-End Ctrl-Home Down PgDn Esc");
  ViewTextFile(ui_, "BIG.TXT");
  ExpectPageFrom(26);
}

TEST(FindHelpTopic, MatchesTheBeginningInEitherCase) {
  const Lines help{"!Empty", "!General Information", "one", "", "!Last"};
  EXPECT_THAT(FindHelpTopic(help, "general"), Optional(ElementsAre("one", "")));
  EXPECT_THAT(FindHelpTopic(help, "EMPTY"), Optional(ElementsAre()));
  EXPECT_EQ(FindHelpTopic(help, "Last"), std::nullopt);
  EXPECT_EQ(FindHelpTopic(help, "one"), std::nullopt);
}

TEST_F(Dialogs, AnExistingReportIsReplacedOnlyAfterO) {
  drive_.Write("OUT.TXT", "old\r\n");
  Script("expect C:\\OUT.TXT already exists\nkey Esc");
  RunReport();
  Script("key l\nexpect old\nkey Esc Esc");
  RunReport();
  Script(
      "key n Enter Esc Enter Ctrl-Del\ntype a,b\nkey Enter\nexpect not a valid\nkey Space\n"
      "key Enter Ctrl-Del\ntype two.txt\nkey Enter Esc Esc");
  RunReport();
  EXPECT_EQ(drive_.Read("OUT.TXT"), "old\r\n");
  EXPECT_EQ(drive_.Read("TWO.TXT"), "new C:\\TWO.TXT\r\n");
  Script("key o Esc 1 Esc Esc");
  RunReport();
  EXPECT_EQ(drive_.Read("OUT.TXT"), "new C:\\OUT.TXT\r\n");
}

TEST_F(Dialogs, ANameThatIsAlwaysAskedIsAskedAgainAfterALook) {
  drive_.Write("OUT.TXT", "old\r\n");
  Script("key Enter Enter L\nexpect old\nkey Esc Enter Enter O");
  const auto file = ChooseReportFile(ui_, {.DefaultName = "OUT.TXT", .AlwaysAsks = true});
  EXPECT_TRUE(file && !file->LookOnly);
}

TEST_F(Dialogs, AFailedReportKeepsTheOldFileAndIsNotShown) {
  drive_.Write("OUT.TXT", "old\r\n");
  Script("key o\nexpect Report file error!\nkey Enter");
  RunReportDialog(ui_, {{"OUT.TXT"}},
                  [](const std::string&) -> Lines { throw RunTimeError{ErrorCode::kOverflow}; });
  SetDiskFaultHook([](DiskStep, std::string_view) { return ErrorCode::kDiskFull; });
  Script("key o\nexpect Report file error!\nkey Enter");
  RunReport();
  EXPECT_EQ(drive_.Read("OUT.TXT"), "old\r\n");
}

TEST_F(Dialogs, AReportIsPrintedAsOneJobOnceThePrinterIsReady) {
  drive_.Write("PRINTER", "in the folder's way");
  Script("key Esc 2\nexpect Trying to print\nkey Esc 2 Ctrl-P\nexpect Printing Error!\nkey Enter");
  RunReport();
  ASSERT_TRUE(RemoveFile("PRINTER"));
  Script("key l Esc 2 Esc");
  RunReport();
  const std::vector<FileInfo> jobs = FindEntries("PRINTER\\*.*").ValueOr({});
  ASSERT_EQ(jobs.size(), 1U);
  EXPECT_EQ(ReadFile("PRINTER\\" + jobs[0].Name).ValueOr(""), "new C:\\OUT.TXT\r\n\f");
}

}  // namespace
}  // namespace vardune
