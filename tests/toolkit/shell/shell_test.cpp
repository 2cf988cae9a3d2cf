/*
 * Runs the shell's start, hand-over and exit against a scratch drive and a scripted user. Tests
 * put files such as VARDUNE.CFG or !VARD!.ACT on the drive, call the shell, and then check three
 * places: the files left, the state in ui_ and data_, and the boxes that the script expected. A
 * script has to be made before the call that shows its boxes, and IsDone tells afterwards whether
 * all of it was used. Many calls end by throwing ProgramEnded, which is the normal way out of a
 * program here and not a failure.
 */
#include "toolkit/shell/shell.h"

#include <gmock/gmock.h>

#include "platform/disk/files.h"
#include "support/scratch_drive.h"
#include "support/scripted_user.h"
#include "toolkit/data/data_file.h"
#include "toolkit/shell/common_entries.h"
#include "toolkit/shell/configuration.h"
#include "toolkit/shell/launcher.h"
#include "toolkit/shell/side_program.h"
#include "toolkit/text/run_time_error.h"

namespace vardune {
namespace {

using testing::ElementsAre;

// 53 characters with its backslash.
const std::string kLongDirectory = "C:\\ABCDEFGH\\ABCDEFGH\\ABCDEFGH\\ABCDEFGH\\ABCDEFGH\\ABCD\\";
const std::string kRefusalTold = "The data path is now C:\\.";

class ShellTest : public testing::Test {
 protected:
  // Writes a study and the hand-off that names it, in four lines: the data path, the base name,
  // the full name of the study file and the position. The blanks and the -7 in the position are
  // deliberate input for the reader, which gives 2, 1, 0.
  void HandOverRiver() {
    Study study;
    study.Header.Title1 = "River";
    drive_.Write("DATA/RIVER.VDK", *EncodeStudy(study));
    drive_.Write("!VARD!.ACT", "C:\\DATA\\\r\nRIVER\r\nC:\\DATA\\RIVER.VDK\r\n 2 , 1 ,-7 \r\n");
  }

  ScratchDrive drive_;
  Ui ui_{.GraphicsScreenMode = ScreenMode::kVgaColor, .DataPath = "C:\\"};
  CommonDataSet data_;
};

// A configuration is the quoted data path, the units and the scheme, a line each; the other form
// has one more quoted path in front, which is passed over. One bad value spoils the whole: scheme
// 3 is out of range, so the path and the units go back to the defaults as well.
TEST_F(ShellTest, ConfigurationIsReadInBothFormsAndMendedWhenDamaged) {
  const SuiteConfig stored = {"C:\\DATA\\", Units::kMetric, ColorScheme::kGray};
  const SuiteConfig defaults = {"C:\\", Units::kUs, ColorScheme::kColor};
  const std::pair<const char*, SuiteConfig> cases[] = {
      {"\"C:\\DATA\\\"\r\n1\r\n2\r\n", stored}, {"\"A:\\\"\n\"C:\\DATA\\\"\n1\n2\n", stored},
      {"\".\"\r\n1\r\n2\r\n", defaults},        {"\"C:\\DATA\\\"\r\n1\r\n3\r\n", defaults},
      {"\"C:\\DATA\\\"\r\n", defaults},         {"\x94\"\"0\x0e\",,5\n,%\n", defaults}};
  for (const auto& [bytes, expected] : cases) {
    drive_.Write("VARDUNE.CFG", bytes);
    EXPECT_EQ(ReadConfig(ui_), expected) << bytes;
    // This has to follow ReadConfig: it reads the file as that call left it, so a damaged one must
    // by now hold the defaults.
    EXPECT_EQ(*LoadConfig(), expected) << bytes;
  }
}

// As an editor may save it, the file is read as it was written; only one that cannot be read is
// written anew, and a box names what stands in its place.
TEST_F(ShellTest, AConfigurationSavedByAnEditorIsReadAndAResetIsNamed) {
  const SuiteConfig stored = {"C:\\DATA\\", Units::kMetric, ColorScheme::kGray};
  // The flag tells whether the file is reset. The first three are sound but for a byte order mark,
  // lone carriage returns as line ends, or both; the last has a scheme out of range.
  const std::pair<const char*, bool> cases[] = {
      {"\xEF\xBB\xBF\"C:\\DATA\\\"\r\n1\r\n2\r\n", false},
      {"\"C:\\DATA\\\"\r1\r2\r", false},
      {"\xEF\xBB\xBF\"A:\\\"\r\"C:\\DATA\\\"\r1\r2\r", false},
      {"\"C:\\DATA\\\"\r\n1\r\n3\r\n", true},
  };
  drive_.Write("DATA/.keep", "");
  for (const auto& [bytes, reset] : cases) {
    drive_.Write("VARDUNE.CFG", bytes);
    // A file that is read as it stands gets an empty script, which has no key to close a box with.
    ScriptedUser user(reset ? "expect VARDUNE.CFG cannot be read\n expect U.S. units, the colour\n"
                              " key Space"
                            : "");
    SuiteConfig given;
    EXPECT_THROW(RunProgram(
                     ui_, {}, [&](const SuiteConfig& config) { given = config; }, [] {}),
                 ProgramEnded);
    EXPECT_TRUE(user.IsDone()) << bytes;
    const SuiteConfig defaults = {"C:\\", Units::kUs, ColorScheme::kColor};
    EXPECT_EQ(given, reset ? defaults : stored) << bytes;
  }
}

// "C:\ABCDEFGH\ABCDEFGH\..." cut to `length` characters with its trailing backslash.
std::string PathOfLength(std::size_t length) {
  std::string path = "C:\\";
  while (path.size() < length) path += "ABCDEFGH\\";
  path.resize(length - 1);
  // A cut just behind a backslash would give two in a row, so the last character becomes a letter.
  // For length 13 the cut leaves "C:\ABCDEFGH\", which turns into "C:\ABCDEFGHX\".
  if (path.back() == '\\') path.back() = 'X';
  return path + "\\";
}

// A full name has at most 64 characters, so a data path with more than 52 leaves no room for an 8.3
// name. Configurations of each path length, units and scheme in both forms: a path too long is
// refused alone, named to the user, and C:\ stored in its place with the units and the scheme as
// they were; every other path is taken as it stands, without a word.
TEST_F(ShellTest, ADataPathTooLongForAFileNameIsRefusedAloneAndNamed) {
  for (std::size_t length = 4; length <= 90; ++length) {
    const std::string path = PathOfLength(length);
    for (const int units : {0, 1}) {
      for (const int scheme : {0, 1, 2}) {
        for (const std::string& form : {std::string(), std::string("\"A:\\\"\r\n")}) {
          std::string numbers = "\r\n";
          numbers.append(std::to_string(units)).append("\r\n");
          numbers.append(std::to_string(scheme)).append("\r\n");
          std::string written = form;
          written.append("\"").append(path).append("\"").append(numbers);
          drive_.Write("VARDUNE.CFG", written);
          const bool refused = length > 52;
          ScriptedUser user(refused ? "expect " + path.substr(0, 40) + "\n expect " + kRefusalTold +
                                          "\n key Space"
                                    : "");
          SuiteConfig given;
          std::string working_path;
          const auto start_up = [&](const SuiteConfig& config) { given = config; };
          // The path is looked at twice: in the configuration given to start_up, and in ui_ while
          // the program runs. This start_up does not touch ui_, so RunProgram itself has to set
          // the data path there, before it calls the last function.
          EXPECT_THROW(RunProgram(ui_, {}, start_up, [&] { working_path = ui_.DataPath; }),
                       ProgramEnded);
          EXPECT_TRUE(user.IsDone()) << path;
          const std::string taken = refused ? "C:\\" : path;
          EXPECT_EQ(working_path, taken);
          EXPECT_EQ(given, (SuiteConfig{taken, Units{units}, ColorScheme{scheme}})) << path;
          if (refused) {
            // The file is written back in the short form, also when it was read with the extra
            // path in front, and its two numbers are unchanged.
            EXPECT_EQ(drive_.Read("VARDUNE.CFG"), "\"C:\\\"" + numbers);
          }
        }
      }
    }
  }
}

// The path is one character over the limit of 52, but the study's own name, 53 + 5 = 58
// characters, is within 64. So the study still loads from the directory that is refused as data
// path.
TEST_F(ShellTest, AHandoffWithADataPathTooLongForAFileNameGivesAllButThePath) {
  Study study;
  study.Header.Title1 = "River";
  drive_.Write("ABCDEFGH/ABCDEFGH/ABCDEFGH/ABCDEFGH/ABCDEFGH/ABCD/R.VDK", *EncodeStudy(study));
  const std::string study_file = kLongDirectory + "R.VDK";
  const std::string told = "expect " + kRefusalTold + "\n key Space";
  drive_.Write("!VARD!.ACT", kLongDirectory + "\r\nR\r\n" + study_file + "\r\n 83 \r\n");
  {
    ScriptedUser user(told);
    EXPECT_THAT(ReadHandOff(ui_, data_, {}).value().Position, ElementsAre(83));
    EXPECT_TRUE(user.IsDone());
    EXPECT_EQ(data_.DataFileName, study_file);
    EXPECT_EQ(data_.Study.Header.Title1.substr(0, 5), "River");
    EXPECT_EQ(ui_.DataPath, "C:\\");
  }
  // From QUENTAL, with the data path alone.
  drive_.Write("!VARD!.ACT", kLongDirectory + "\r\n\r\n\r\n");
  {
    ScriptedUser user(told);
    // No study means no position to return, yet the refused path is still told to the user.
    EXPECT_FALSE(ReadHandOff(ui_, data_, {}));
    EXPECT_TRUE(user.IsDone());
    EXPECT_EQ(ui_.DataPath, "C:\\");
  }
  // A side program that goes on without its data file, which is gone.
  drive_.Write("!VARD!.ACT", kLongDirectory + "\r\nGONE\r\n" + kLongDirectory + "GONE.VDK\r\n");
  {
    ScriptedUser user("expect Cannot find\n key Space\n " + told);
    const SideProgram program = {.GoesOnWithoutDataFile = true};
    // With GoesOnWithoutDataFile the call returns after the box about the lost file; the data path
    // is dealt with after that, so its box comes second.
    LoadHandedOverStudy(ui_, data_, program);
    EXPECT_TRUE(user.IsDone());
    EXPECT_EQ(ui_.DataPath, "C:\\");
  }
}

TEST_F(ShellTest, AProgramWithoutUnitsKeepsTheStoredOnes) {
  drive_.Write("VARDUNE.CFG", "\"C:\\OLD\\\"\r\n1\r\n0\r\n");
  WriteConfig(ui_);
  EXPECT_EQ(drive_.Read("VARDUNE.CFG"), "\"C:\\\"\r\n1\r\n1\r\n");
}

TEST_F(ShellTest, TheTrapNamesTheErrorAndGoesOnUntilEsc) {
  HandOverRiver();
  ScriptedUser user(
      "expect CODE #  61\n expect DISK FULL\n key Space\n expect SUBSCRIPT\n key Esc");
  // The first run throws a disk error, and Space at its box starts run again. The second asks for
  // section 1 of a study that has none, which raises the subscript error, and Esc there ends the
  // program. Hence two runs.
  int runs = 0;
  const auto run = [&] {
    if (++runs == 1) throw RunTimeError{ErrorCode::kDiskFull};
    data_.Study.Section(1);
  };
  const auto start_up = [](const SuiteConfig&) {};
  EXPECT_THROW(RunProgram(ui_, ProgramTexts{}, start_up, run), ProgramEnded);
  EXPECT_EQ(runs, 2);
  // Neither function passed in reads the hand-off, so RunProgram has to remove it on the way out.
  EXPECT_FALSE(drive_.Has("!VARD!.ACT"));
}

TEST_F(ShellTest, AMainProgramTakesOverTheStudyAndRemovesTheHandoff) {
  HandOverRiver();
  ScriptedUser user;
  EXPECT_THAT(ReadHandOff(ui_, data_, {}).value().Position, ElementsAre(2, 1, 0));
  EXPECT_EQ(data_.BaseName, "RIVER");
  EXPECT_EQ(ui_.DataPath, "C:\\DATA\\");
  EXPECT_FALSE(drive_.Has("!VARD!.ACT"));
}

// QUENTAL holds no study and hands over only its data path, which the next program takes where it
// is a directory.
TEST_F(ShellTest, AHandoffWithoutAStudyGivesItsDataPath) {
  drive_.Write("DATA/RIVER.VDK", "");
  const std::pair<const char*, const char*> cases[] = {{"C:\\DATA\\", "C:\\DATA\\"},
                                                       {"C:\\GONE\\", "C:\\"}};
  for (const auto& [handed, taken] : cases) {
    ui_.DataPath = "C:\\";
    drive_.Write("!VARD!.ACT", std::string(handed) + "\r\n\r\n\r\n");
    ScriptedUser user;
    EXPECT_FALSE(ReadHandOff(ui_, data_, {}));
    EXPECT_EQ(ui_.DataPath, taken) << handed;
    EXPECT_FALSE(data_.FileLoaded());
    EXPECT_FALSE(drive_.Has("!VARD!.ACT"));
  }
}

TEST_F(ShellTest, ASideProgramDoesNoWorkOnADamagedStudy) {
  HandOverRiver();
  // This must come after HandOverRiver, which writes a sound study under the same name.
  drive_.Write("DATA/RIVER.VDK", "short");
  ScriptedUser user("expect ERROR Loading\n key Space\n expect try again from MORLEX\n key Space");
  const SideProgram program = {.LoadError = TryAgainNotice("MORLEX")};
  // The work function fails the test if it is called at all: the program has to end before its
  // work, with the damaged file left as it was.
  EXPECT_THROW(RunSideProgram(ui_, data_, program, [](auto&) { ADD_FAILURE(); }), ProgramEnded);
  EXPECT_EQ(drive_.Read("DATA/RIVER.VDK"), "short");
  EXPECT_FALSE(data_.FileLoaded());
}

TEST_F(ShellTest, TheLauncherTellsOfAMissingProgramAndLeavingRemovesTheHandoffs) {
  data_ = {.BaseName = "RIVER", .DataFileName = "C:\\RIVER.VDK"};
  ScriptedUser user(R"(
      key Left
      expect  No program of VARDUNE converts units or merges files.
      key Enter
      expect TRAMBEL is not part of VARDUNE.
      expect No program of VARDUNE converts units or merges
      expect Choose the units when you start a study: a study, its
      expect curve library and its flow record keep one system of
      key Space Right Right Enter
      expect SOLVIGAN.EXE not found!
      expect The maintainers, by way of the README of VARDUNE
      key Space)");
  LauncherBar(ui_, data_);
  // There is no TRAMBEL to find or to obtain, and the box says only that.
  for (const char* misleading : {"not found", "must start from", "obtaining", "File conversions"}) {
    // Left, Enter and Space are the first three keys, so screen 2 is the one that Space answered,
    // with the box about TRAMBEL on it.
    EXPECT_FALSE(ScreenHolds(misleading, user.Seen().at(2))) << misleading;
  }
  // The launcher writes three lines, in the order in which ReadHandOff takes them, with no
  // position after them.
  EXPECT_EQ(drive_.Read("!VARD!.ACT"), "C:\\\r\nRIVER\r\nC:\\RIVER.VDK\r\n");
  LauncherBar(ui_, data_);

  // Hand-offs under other names have to go too: the drive must be empty after LeaveSuite.
  drive_.Write("!CRIT!.ACT", "");
  drive_.Write("!HABACT!.ACT", "");
  EXPECT_THROW(LeaveSuite(ui_), ProgramEnded);
  EXPECT_THAT(drive_.Names(), ElementsAre());
  EXPECT_TRUE(ScreenHolds("Thank you for using VARDUNE"));
}

TEST_F(ShellTest, AFailedSaveKeepsTheEditsAndStopsTheExit) {
  drive_.Write("RIVER.VDK", "old");
  data_ = {.DataFileName = "C:\\RIVER.VDK", .ChangedFlag = true};
  SetDiskFaultHook([](DiskStep, std::string_view) { return ErrorCode::kDiskFull; });
  ScriptedUser user("expect FILE SAVING ERROR!\n key Space");
  // The last entry saves and then leaves. With every disk step failing it has to return here; a
  // ProgramEnded thrown out of it would fail the test. The edits stay marked as unsaved and the
  // old file is whole.
  ExitMenu(ui_, data_).Entries.back().Action();
  EXPECT_TRUE(data_.ChangedFlag);
  EXPECT_EQ(drive_.Read("RIVER.VDK"), "old");
}

}  // namespace
}  // namespace vardune
