/*
 * Runs the import program from key scripts on a scratch drive and checks both what the screens say
 * and what the study and its side files hold afterwards. A test writes transect files, real
 * samples or generated text, then starts the program either with no study or with one handed over,
 * and reads the result back from the disk. Anything to be compared with the state before the run
 * has to be read before the program starts. A script ends either with the program waiting for a
 * key or with the program ended, and the test says which it expects.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "fielddata/lib/raw_file.h"
#include "hydraulics/lib/wsl_file.h"
#include "support/adcp_text.h"
#include "support/program_run.h"
#include "support/sample.h"
#include "toolkit/data/data_file.h"
#include "toolkit/text/texts.h"

namespace vardune::import {
namespace {

using testing::ElementsAre;
using testing::Pair;

// Up to the two lists, with RIVER as the new study.
const std::string kImportIntoNewStudy =
    "key Alt-I Enter Y Enter\n type river\n key Enter Enter Enter\n";

// Gives the sections in file order, so a test can check at once which files were imported, in what
// order and with how many ensembles. Names are trimmed because the study pads them to twelve
// characters. The study must exist and be readable, as the result of the read is used unchecked.
std::vector<std::pair<std::string, int>> NamesAndPoints(std::string_view path) {
  const Study study = *ReadStudy(path);
  std::vector<std::pair<std::string, int>> sections;
  for (const CrossSectionRecord& section : study.Sections) {
    sections.emplace_back(TrimText(section.SectionName), section.PointCount());
  }
  return sections;
}

// The sample transects are appended whether their lines end in CR LF or in CR alone.
TEST(Dop2vdk, AppendsTheSampleTransectsAndHandsTheStudyToTanbrik) {
  for (const bool cr_alone : {false, true}) {
    SCOPED_TRACE(cr_alone);
    // A new drive for each pass: otherwise the second pass would append to the study that the
    // first had already extended to ten sections.
    ScratchDrive drive;
    CopySample(drive);
    if (cr_alone) {
      for (const std::string name : {"WEIRPOOL.000", "DEEPRUN.000"}) {
        std::string bytes = drive.Read(name);
        // Without a CR LF in the sample, erasing the line feeds would change nothing and the
        // second pass would only repeat the first.
        ASSERT_NE(bytes.find("\r\n"), std::string::npos) << name;
        std::erase(bytes, '\n');
        drive.Write(name, bytes);
      }
    }
    // Read before the run, while the study still has its eight sections. The levels are compared
    // at the end with those read for ten.
    const CommonDataSet before{*ReadStudy(kSampleDataFile), "SAMPLE", std::string(kSampleDataFile)};
    const hydraulics::WslTable levels = hydraulics::ReadWslFile(before).Table;
    ASSERT_TRUE(RunProgram(drive, "dop2vdk", R"(
        key Alt-F L Enter Enter Alt-I Enter Enter Enter Ctrl-Enter
        expect Date/time of sample:  5/14/26   10:12
        key Space Enter End Enter Enter
        expect List Full
        key Space Tab Enter Tab Home Enter Esc
        expect Accept 2 ASCII Doppler files
        key Y Alt-D Enter + H Space Q Alt-X R
        expect TRAMBEL is not part of VARDUNE.
        expect No program of VARDUNE converts units or
        key Space Alt-X T
        expect TANBRIK - Field Data Entry Module
        expect Number of Cross-Sections: 10)")
                    .IsWaiting());

    // Keeps the data set's name and file but takes the study from the disk again, since the side
    // files are read against the sections that the study now has.
    CommonDataSet after = before;
    after.Study = *ReadStudy(kSampleDataFile);
    EXPECT_EQ(after.Study.Section(9).SectionName, "WEIRPOOL.000");
    EXPECT_EQ(after.Study.Section(10).SectionName, "DEEPRUN.000 ");
    EXPECT_NEAR(after.Study.Section(9).GivenFlow[0], 320, 0.02);
    // Raw sections and points count from 0 and Section() from 1, so both sides mean the sixth
    // point of the tenth section. Its raw depth and its elevation add up to 1000.
    EXPECT_NEAR((*fielddata::ReadRawFile(after))[9][5].Sets[0].Depth,
                1000 - after.Study.Section(10).Points[5].Elevation, 0.0001);
    // The levels must still read without an error for the longer study and equal those from
    // before, so appending sections may neither spoil the file nor shift a level.
    const hydraulics::WslReading reading = hydraulics::ReadWslFile(after);
    EXPECT_EQ(reading.Result, hydraulics::WslFileResult::kRead);
    EXPECT_EQ(reading.Table, levels);
  }
}

// Each file is taken whole or refused whole, and the import goes on only when the user says so.
TEST(Dop2vdk, RefusesEveryFileThatItCannotReadWholeAndGoesOnWhenTold) {
  ScratchDrive drive;
  // This file is in feet but is refused, so it does not settle the units of the new study. B.000
  // does, which is why D.000 is turned away later for its U.S. units.
  drive.Write("A.000", "\x7F\x01 recording\n" + AdcpText(37, "ft"));
  drive.Write("B.000", AdcpText(3));
  // One ensemble more than a section takes. Unlike the refused files, this one is still imported,
  // with its first 100 ensembles.
  drive.Write("C.000", AdcpText(101));
  drive.Write("D.000", AdcpText(3, "ft"));
  drive.Write("E.000", AdcpText(2) + "26 5 14\n");
  std::string commas = AdcpText(2);
  std::ranges::replace(commas, '.', ',');
  drive.Write("F.000", commas);
  std::string tabs = AdcpText(2);
  std::ranges::replace(tabs, ' ', '\t');
  drive.Write("G.000", tabs);
  drive.Write("H.000", AdcpText(2) + AdcpText(1));
  // A good file behind the refusal of H.000. It is missing from the result because the last
  // question is answered with N, not because anything is wrong with it.
  drive.Write("I.000", AdcpText(2));
  ASSERT_TRUE(RunProgram(drive, "dop2vdk", kImportIntoNewStudy + R"(
      key Enter Down Enter Down Enter Down Enter Down Enter Down Enter Down Enter Down Enter
      key Down Enter Esc Y
      expect File Error reading C:\A.000
      expect Not a Doppler ASCII file.
      expect Go on with the next file
      key Y
      expect Must stop reading file.
      expect Of its 101 ensembles, those after the 100th were not read.
      key Y
      expect C:\D.000 is in U.S. units
      key Y
      expect ends inside the ensemble that begins on line 24.
      key Y
      expect Line 5 holds a word that is no number
      key Y
      expect Line 3 holds a word that is no number
      key Y
      expect The ensembles end on line 23.
      expect Line 24 begins something else: a second crossing
      expect Nothing of this file was imported.
      key N
      expect Units: METRIC)")
                  .IsWaiting());
  EXPECT_THAT(NamesAndPoints("RIVER.VDK"), ElementsAre(Pair("B.000", 3), Pair("C.000", 100)));
}

TEST(Dop2vdk, TheLastFileThatIsRefusedEndsTheImport) {
  ScratchDrive drive;
  drive.Write("A.000", AdcpText(2));
  drive.Write("B.000", AdcpText(2) + "\nEnd of transect\n");
  // With no file left there is nothing to go on to, so the program asks for a key instead of a yes
  // or no. The section from A.000 stays in the study.
  ASSERT_TRUE(RunProgram(drive, "dop2vdk", kImportIntoNewStudy + R"(
      key Enter Down Enter Esc Y
      expect Line 24 begins something else
      expect Nothing of this file was imported. Hit key...
      key Space
      expect Number of Cross-Sections: 1)")
                  .IsWaiting());
  EXPECT_THAT(NamesAndPoints("RIVER.VDK"), ElementsAre(Pair("A.000", 2)));
}

// A header without an ensemble is named as such, and the next file is still offered.
TEST(Dop2vdk, AFileOfItsHeaderOnlyIsNamedAsOne) {
  ScratchDrive drive;
  // The blank lines after the header must not be taken for the start of an ensemble.
  drive.Write("A.000", AdcpText(0) + "\r\n  \r\n");
  drive.Write("B.000", AdcpText(2));
  ASSERT_TRUE(RunProgram(drive, "dop2vdk", kImportIntoNewStudy + R"(
      key Enter Down Enter Esc Y
      expect File Error reading C:\A.000
      expect The file holds no ensemble: it ends after its header.
      expect Go on with the next file
      key Y
      expect Number of Cross-Sections: 1)")
                  .IsWaiting());
  EXPECT_THAT(NamesAndPoints("RIVER.VDK"), ElementsAre(Pair("B.000", 2)));
}

// An import of which every file is refused leaves the study as it was, settings and all.
TEST(Dop2vdk, AnImportThatAppendsNothingChangesNothing) {
  ScratchDrive drive;
  CopySample(drive);
  Study study = *ReadStudy(kSampleDataFile);
  // Settings that a reset would visibly change: the range 2 to 5, for one, is narrower than the
  // sample's eight sections.
  study.Header.UseGivenN = false;
  study.Header.StartXs = 2;
  study.Header.EndXs = 5;
  study.Sections[1].EnergySlope = 0;
  ASSERT_TRUE(WriteStudy(kSampleDataFile, study));
  // Taken after the changed study is written, so the comparison covers these settings too.
  const std::string before = drive.Read("SAMPLE.VDK") + drive.Read("SAMPLE.KWZ");
  drive.Write("A.000", "\x7F\x01 recording\n" + AdcpText(3, "ft"));
  HandOver(drive);
  ASSERT_TRUE(RunProgram(drive, "dop2vdk", R"(
      key Alt-I Enter Enter Enter Enter Esc Y
      expect Not a Doppler ASCII file.
      key Space
      expect Number of Cross-Sections: 8)")
                  .IsWaiting());
  const Study after = *ReadStudy(kSampleDataFile);
  EXPECT_FALSE(after.Header.UseGivenN);
  EXPECT_EQ(after.Header.StartXs, 2);
  EXPECT_EQ(after.Header.EndXs, 5);
  EXPECT_EQ(after.Sections[1].EnergySlope, 0);
  // Comparing inside EXPECT_TRUE keeps a failure from printing two binary files.
  EXPECT_TRUE(drive.Read("SAMPLE.VDK") + drive.Read("SAMPLE.KWZ") == before);
}

TEST(Dop2vdk, AFileWithANumberThatAFloatCannotHoldIsNotImported) {
  ScratchDrive drive;
  drive.Write("A.000", AdcpText(2, "ft"));
  std::string second = AdcpText(2, "ft");
  // The first bin of the second ensemble stands on line 3 + 10 + 7.
  second.replace(second.rfind("0.6     40"), 10, "0.6 1" + std::string(100, '9'));
  drive.Write("B.000", second);
  // Readable and in the same units as A.000, so only the answer N keeps it out.
  drive.Write("C.000", AdcpText(3, "ft"));
  ASSERT_TRUE(RunProgram(drive, "dop2vdk", kImportIntoNewStudy + R"(
      key Enter Down Enter Down Enter Esc Y
      expect File Error reading C:\B.000
      expect Line 20 holds a number beyond 3.4E+38.
      expect Nothing of this file was imported.
      key N
      expect Number of Cross-Sections: 1)")
                  .IsWaiting());
  EXPECT_THAT(NamesAndPoints("RIVER.VDK"), ElementsAre(Pair("A.000", 2)));
}

TEST(Dop2vdk, AfterSaveToNewTheFirstStudyIsLeftAlone) {
  ScratchDrive drive;
  CopySample(drive);
  const std::string first = drive.Read("SAMPLE.VDK") + drive.Read("SAMPLE.KWZ");
  HandOver(drive);
  // Saves the study under a new name, imports one transect into it and deletes two sections in the
  // order editor. These steps must act on the new study, although the first one was handed over: 8
  // + 1 - 2 = 7 sections.
  ASSERT_TRUE(RunProgram(drive, "dop2vdk", R"(
      key Alt-F S Enter End B Enter Alt-I Enter Enter Enter Enter Esc Y
      key Alt-E I Del Y Del Y Esc
      expect Exit to main menu
      key Y Alt-X Q)")
                  .HasEnded());
  EXPECT_EQ(drive.Read("SAMPLE.VDK") + drive.Read("SAMPLE.KWZ"), first);
  EXPECT_THAT(NamesAndPoints("SAMPLEB.VDK"),
              testing::AllOf(testing::SizeIs(7), testing::Contains(Pair("DEEPRUN.000", 18))));
}

TEST(Dop2vdk, TheListStopsAtFiftySections) {
  ScratchDrive drive;
  CopySample(drive);
  Study study = *ReadStudy(kSampleDataFile);
  // Fills the study up with empty sections to 49, which leaves one place. Marking a second file
  // then brings the message, and answering N afterwards leaves the count at 49.
  study.Sections.resize(kMaxSections - 1);
  ASSERT_TRUE(WriteStudy(kSampleDataFile, study));
  HandOver(drive);
  EXPECT_TRUE(RunProgram(drive, "dop2vdk", R"(
      key Alt-I Enter Enter Enter Enter Enter
      expect Maximum number of cross sections
      key Space Esc N
      expect Number of Cross-Sections: 49)")
                  .IsWaiting());
}

TEST(Dop2vdk, EveryHelpEntryHasItsTopic) {
  ScratchDrive drive;
  const std::pair<std::string, std::string> topics[] = {
      {"G", "FROM THE BOAT"},   {"M F", "THE FILE MENU"}, {"M I", "THE IMPORT MENU"},
      {"M D", "THE DATA MENU"}, {"M E", "THE EDIT MENU"}, {"E", "EDITING KEYS"}};
  for (const auto& [keys, text] : topics) {
    const std::string script = "key Alt-H " + keys + "\n expect ";
    // Each topic gets a run of its own, so the keys start from the same screen every time. No
    // study is needed to open the help.
    EXPECT_TRUE(RunProgram(drive, "dop2vdk", script + text).IsWaiting());
  }
}

}  // namespace
}  // namespace vardune::import
