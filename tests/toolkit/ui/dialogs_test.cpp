#include <gmock/gmock.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>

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
using testing::HasSubstr;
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
  // A data path is kept, so it is kept whole: its drive, and one backslash between names.
  for (const char* typed : {"C:\\DATA\\\\", "c:\\\\data", "data", "\\DATA", "DATA\\\\"}) {
    Script(std::string("key Ctrl-Del\ntype ") + typed + "\nkey Enter");
    EXPECT_EQ(EditDataPath(ui_, ""), "C:\\DATA\\") << typed;
  }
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
  // The list would show another folder than the one in which the chosen name is opened.
  for (const char* mask : {"SUB\\*.TAB", "..\\*.*", "C:*.TXT", "a/*.*"}) {
    Script(std::string("key Ctrl-Del\ntype ") + mask +
           "\nkey Enter\nexpect holds a folder\nkey Enter Ctrl-Del\ntype *.TAB\nkey Enter");
    EXPECT_EQ(EditFileMask(ui_, "*.TXT"), "*.TAB") << mask;
  }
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
  EXPECT_THAT(ScreenRow(2), StartsWith("8 "));  // 30 lines, 23 to a page

  ui_.Owner = Program::kVdkwsp;
  Script("expect longer than 255\nkey Enter\nexpect Error opening NONE.TXT. Hit key\nkey Enter");
  ViewTextFile(ui_, "LONG.TXT");
  ViewTextFile(ui_, "NONE.TXT");
}

std::string NumberedLines(int count, std::string_view text = "Line ") {
  std::string bytes;
  for (int number = 1; number <= count; ++number)
    bytes += std::string(text) + std::to_string(number) + "\r\n";
  return bytes;
}

// The viewer's page: rows 2 to 24, under the name and above the keys.
constexpr int kPageRows = kScreenRows - 2;

// The page from row 2 down: "Line <first>" to "Line <first + 22>", and the keys below it.
void ExpectPageFrom(int first, std::string_view text = "Line ") {
  for (int row = 2; row <= kPageRows + 1; ++row) {
    EXPECT_EQ(TrimText(ScreenRow(row)), std::string(text) + std::to_string(first + row - 2)) << row;
  }
  EXPECT_THAT(ScreenRow(kScreenRows), StartsWith(" <ESC> Leave "));
}

TEST_F(Dialogs, TheViewerPagesThroughAFileOfAnySizeFromDisk) {
  drive_.Write("SHORT.TXT", NumberedLines(1000));
  Script("key Ctrl-End Esc");
  ViewTextFile(ui_, "SHORT.TXT");
  ExpectPageFrom(1000 - kPageRows + 1);
  Script("key Ctrl-End PgUp Up Up Down Esc");
  ViewTextFile(ui_, "SHORT.TXT");
  ExpectPageFrom(1000 - kPageRows + 1 - kPageRows - 1);

  // Far more than memory would hold: the lines that the viewer reaches, then a gigabyte of
  // nothing.
  drive_.Write("BIG.TXT", NumberedLines(20000));
  std::filesystem::resize_file(drive_.Root() / "BIG.TXT", std::uintmax_t{1} << 30);
  Script("expect Not enough memory to read entire file\nkey Enter Ctrl-End Esc");
  ViewTextFile(ui_, "BIG.TXT");
  ExpectPageFrom(16384 - kPageRows + 1);
  Script("key Ctrl-End Ctrl-Home Down PgDn Esc");
  ViewTextFile(ui_, "BIG.TXT");
  ExpectPageFrom(1 + 1 + kPageRows);
}

// The jumps to either end read a page only, and leave the name row as it was drawn.
TEST_F(Dialogs, TheViewerKeepsALongNameWhole) {
  const std::string name = "C:\\RIVERS\\TALLOW\\SEASON23\\REPORTS\\JUNE\\PROBLEM.TXT";
  ASSERT_GE(Count(name), 47);
  ASSERT_TRUE(MakeDirectory("C:\\RIVERS") && MakeDirectory("C:\\RIVERS\\TALLOW") &&
              MakeDirectory("C:\\RIVERS\\TALLOW\\SEASON23") &&
              MakeDirectory("C:\\RIVERS\\TALLOW\\SEASON23\\REPORTS") &&
              MakeDirectory("C:\\RIVERS\\TALLOW\\SEASON23\\REPORTS\\JUNE"));
  ASSERT_TRUE(SaveFile(name, NumberedLines(100)));
  Script("key Ctrl-End Ctrl-Home Esc");
  ViewTextFile(ui_, name);
  const std::string name_row = ScreenRow(1, user_.Seen().front());
  EXPECT_THAT(name_row, HasSubstr(" " + name + " "));
  for (const Display& seen : user_.Seen()) EXPECT_EQ(ScreenRow(1, seen), name_row);
  EXPECT_EQ(ScreenRow(1), name_row);
  ExpectPageFrom(1);
}

// A file that changes while it is shown is indexed again at the next key: the page shows the
// file as it now is, from where it was as far as the file now reaches.
TEST_F(Dialogs, TheViewerFollowsAFileThatChangesWhileItIsShown) {
  const std::filesystem::path host = drive_.Root() / "RUN.TXT";
  const struct {
    const char* Change;
    std::function<void()> Make;
    const char* Keys;
    int First;  // Of the page then shown, in the lines "Now <n>"
  } cases[] = {
      {"shrinks", [&] { drive_.Write("RUN.TXT", NumberedLines(30, "Now ")); }, "Down", 2},
      {"shrinks", [&] { drive_.Write("RUN.TXT", NumberedLines(30, "Now ")); }, "PgDn PgDn", 8},
      {"shrinks", [&] { drive_.Write("RUN.TXT", NumberedLines(30, "Now ")); }, "Ctrl-Home", 1},
      {"grows", [&] { drive_.Write("RUN.TXT", NumberedLines(300, "Now ")); }, "Ctrl-End", 278},
      {"is put in its place", [&] { ASSERT_TRUE(SaveFile("RUN.TXT", NumberedLines(90, "Now "))); },
       "Ctrl-End", 68},
      // "Line" and "Now " are as long: only the time of change tells.
      {"keeps its size",
       [&] {
         const auto time = std::filesystem::last_write_time(host);
         drive_.Write("RUN.TXT", NumberedLines(100, "Now "));
         std::filesystem::last_write_time(host, time + std::chrono::seconds(1));
       },
       "Down", 2},
  };
  for (const auto& [change, make, keys, first] : cases) {
    drive_.Write("RUN.TXT", NumberedLines(100));
    std::filesystem::last_write_time(
        host, std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
    Script("key " + std::string(keys) + " Esc");
    user_.AtWait(1, make);
    ViewTextFile(ui_, "RUN.TXT");
    SCOPED_TRACE(change);
    ExpectPageFrom(first, "Now ");
  }

  // One that can no longer be shown ends the viewer with the box that says why.
  drive_.Write("RUN.TXT", NumberedLines(100));
  Script("key Down\nexpect Error opening RUN.TXT\nkey Enter");
  user_.AtWait(1, [&] { std::filesystem::remove(host); });
  ViewTextFile(ui_, "RUN.TXT");
  drive_.Write("RUN.TXT", NumberedLines(100));
  Script("key Down\nexpect File is binary\nkey Enter");
  user_.AtWait(1, [&] { drive_.Write("RUN.TXT", std::string(3000, 'x')); });
  ViewTextFile(ui_, "RUN.TXT");
}

// The first line of `lines` that a page showing them from row 2 down starts with, if it is one.
std::optional<int> PageStart(const Display& display, const Lines& lines) {
  const int last = std::max(0, Count(lines) - kPageRows);
  for (int first = 0; first <= last; ++first) {
    bool matches = true;
    for (int row = 2; row <= kPageRows + 1 && matches; ++row) {
      const int line = first + row - 2;
      matches =
          TrimText(ScreenRow(row, display)) == (line < Count(lines) ? TrimText(lines[line]) : "");
    }
    if (matches) return first;
  }
  return std::nullopt;
}

// Files of any length that change at random keys, in place or by another file put in their place,
// or go: after every key the page is the file's lines as they then are, from a line that the
// viewer reaches (line 1 after Ctrl-Home, the last page after Ctrl-End), or the box that says that
// the file is gone. Never another page.
TEST_F(Dialogs, EveryPageOfAChangingFileIsAPageOfTheFileAsItIs) {
  const std::vector<std::string> kKeys = {"Down",     "Up",   "PgDn", "PgUp", "Ctrl-Home",
                                          "Ctrl-End", "Home", "End",  "x"};
  const std::filesystem::path host = drive_.Root() / "RUN.TXT";
  const auto start = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
  std::mt19937 random(23);
  const auto below = [&random](int count) {
    return std::uniform_int_distribution<int>(0, count - 1)(random);
  };
  const auto bytes_of = [](const Lines& lines) {
    std::string bytes;
    for (const std::string& line : lines) bytes += line + "\r\n";
    return bytes;
  };
  for (int trial = 0; trial < 150; ++trial) {
    SCOPED_TRACE(trial);
    int version = 0;
    const auto make_version = [&] {
      Lines lines(below(80));
      for (int line = 0; line < Count(lines); ++line) {
        lines[line] = std::to_string(version) + "." + std::to_string(line) + " " +
                      std::string(below(40), 'x');
      }
      return lines;
    };
    // The keys, and the lines in force when each is taken; a file that is gone has none.
    std::vector<std::string> keys;
    std::vector<std::optional<Lines>> in_force{make_version()};
    drive_.Write("RUN.TXT", bytes_of(*in_force[0]));
    std::filesystem::last_write_time(host, start);
    const int key_count = 1 + below(12);
    const bool goes = below(5) == 0;
    for (int key = 1; key <= key_count; ++key) {
      keys.push_back(kKeys[below(Count(kKeys))]);
      std::optional<Lines> lines = in_force.back();
      if (goes && key == key_count) {
        user_.AtWait(key, [&host] { std::filesystem::remove(host); });
        lines.reset();
      } else if (below(3) == 0) {
        ++version;
        lines = make_version();
        const bool in_place = below(2) == 0;
        user_.AtWait(key, [&, in_place, bytes = bytes_of(*lines), version] {
          if (!in_place) {
            ASSERT_TRUE(SaveFile("RUN.TXT", bytes));
            return;
          }
          std::ofstream(host, std::ios::binary | std::ios::trunc) << bytes;
          std::filesystem::last_write_time(host, start + std::chrono::seconds(version));
        });
      }
      in_force.push_back(lines);
    }
    std::string script;
    for (const std::string& key : keys) script += "key " + key + "\n";
    Script(script + "key Esc");
    const std::size_t first_wait = user_.Seen().size();
    ViewTextFile(ui_, "RUN.TXT");
    ASSERT_TRUE(user_.IsDone()) << script;
    // The display at the wait after each key shows what that key did.
    for (int key = 1; key <= key_count; ++key) {
      const Display& seen = user_.Seen().at(first_wait + key);
      if (!in_force[key]) {
        EXPECT_TRUE(ScreenHolds("Error opening RUN.TXT", seen)) << script;
        continue;
      }
      const std::optional<int> first = PageStart(seen, *in_force[key]);
      ASSERT_TRUE(first) << script << "at key " << key;
      const int last = std::max(0, Count(*in_force[key]) - kPageRows);
      if (keys[key - 1] == "Ctrl-Home") {
        EXPECT_EQ(*first, 0) << script << "at key " << key;
      }
      if (keys[key - 1] == "Ctrl-End") {
        EXPECT_EQ(*first, last) << script << "at key " << key;
      }
    }
  }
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

// Whatever case or alias the name is given in, and whether the side file is there yet or not.
TEST_F(Dialogs, NoReportIsWrittenOverAFileOfTheLoadedStudy) {
  drive_.Write("river.vdk", "study");
  drive_.Write("river.kwz", "raw");
  drive_.Write("Long river.vdk", "long study");
  drive_.Write("Long river.YPD", "levels");
  const CommonDataSet river{.BaseName = "RIVER", .DataFileName = "C:\\RIVER.VDK"};
  const CommonDataSet long_river{.BaseName = "LONGRI~1", .DataFileName = "C:\\LONGRI~1.VDK"};
  const std::vector<std::pair<const CommonDataSet*, std::string>> refused = {
      {&river, "RIVER.VDK"},         {&river, "river.vdk"},        {&river, "River.KWZ"},
      {&river, "RIVER.KLT"},         {&river, "RIVER.YPD"},        {&long_river, "LONGRI~1.VDK"},
      {&long_river, "longri~1.ypd"}, {&long_river, "LONGRI~1.KWZ"}};
  for (const auto& [study, name] : refused) {
    SCOPED_TRACE(name);
    ui_.LoadedStudy = study;
    Script(
        "expect is a file of the loaded study\nkey Enter Enter Ctrl-Del\ntype OUT.TXT\nkey Enter");
    EXPECT_THAT(ChooseReportFile(ui_, {.DefaultName = name}),
                Optional(testing::Field(&ReportFile::Path, "C:\\OUT.TXT")));
  }
  ui_.LoadedStudy = &river;
  Script("key Enter Ctrl-Del\ntype LONGRI~1.VDK\nkey Enter\nexpect already exists\nkey O");
  EXPECT_THAT(ChooseReportFile(ui_, {.DefaultName = "OUT.TXT", .AlwaysAsks = true}),
              Optional(testing::Field(&ReportFile::Path, "C:\\LONGRI~1.VDK")));
  EXPECT_EQ(drive_.Read("river.vdk"), "study");
  EXPECT_EQ(drive_.Read("river.kwz"), "raw");
  EXPECT_FALSE(drive_.Has("RIVER.KLT"));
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
  Script("key l Esc 2\nexpect Printed to C:\\PRINTER\\0001.PRN.\nexpect <2> Print\nkey Esc");
  RunReport();
  const std::vector<FileInfo> jobs = FindEntries("PRINTER\\*.*").ValueOr({});
  ASSERT_EQ(jobs.size(), 1U);
  EXPECT_EQ(ReadFile("PRINTER\\" + jobs[0].Name).ValueOr(""), "new C:\\OUT.TXT\r\n\f");
}

}  // namespace
}  // namespace vardune
