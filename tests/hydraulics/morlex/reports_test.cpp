/*
 * Drives the reports, tables and tape export of MORLEX with scripted keys and compares the files
 * left on a scratch drive. Run starts the built program, while Drive opens one screen inside the
 * test; both save the study first, so changes to it must be made before the call. Two tests build
 * their lines in memory instead. The tapes are binary: Records splits a file into records, and
 * Words turns a record into numbers. The later tests force refusals and disk failures, to see that
 * the study's files survive and no broken tape remains.
 */
#include "hydraulics/reports.h"

#include <cstring>

#include "hydraulics/lib/hydraulic_reports.h"
#include "hydraulics/lib/velocity_tables.h"
#include "hydraulics/morlex/fixture.h"
#include "hydraulics/tape_export.h"
#include "support/disk_faults.h"

namespace vardune::hydraulics {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::FloatNear;
using testing::HasSubstr;

TEST_F(MorlexTest, HydraulicReports) {
  // The table has no step-backwater levels for XS 2, so HY-FLOW must write an error for that
  // section while XS 1 keeps its log-log levels.
  study.Sections[1].WslMethod = WslMethod::kBackwater;
  ASSERT_TRUE(Run("key Alt-R C Esc Esc Alt-R W Esc Esc Alt-R S Esc Esc").IsWaiting());
  // The radius printed is the conveyance-weighted 1.76; area over perimeter would give 50 / 30.77
  // = 1.625.
  EXPECT_THAT(drive.Read("HY-CAL.TXT"),
              AllOf(HasSubstr("Points = 5   Slope = .0025   SZF = 98\r\n"),
                    HasSubstr(" 2     100.00     100.00    3       30.77      50.00     30.00      "
                              " 1.76    1.67")));
  EXPECT_THAT(
      drive.Read("HY-FLOW.TXT"),
      AllOf(
          HasSubstr("    100.00    100.00    3      30.77      50.00     30.00       1.76    1.67"),
          HasSubstr("WSL = 0. Calculation error")));
  EXPECT_THAT(drive.Read("CAL-SUMM.TXT"),
              AllOf(HasSubstr("WSL = 0.2000 * Flow ^ 0.5000 + 98.00"),
                    HasSubstr("Manning Type: At cross-sections."), HasSubstr("VelSet:  2")));
}

// XS 1's rating was fitted while its SZF stood at 97, 1 ft below the bed. The report raises the
// SZF to the bed before it writes, and with it fits the rating anew, as a stage save does: on
// 98 the visits give stage = 0.2 Q ^ 0.5 + 98, in the report and in the file.
TEST_F(MorlexTest, AReportThatRaisesAnSzfFitsTheRatingAnew) {
  study.Sections[0].Szf = 97;
  // Above 97 the visits stand at heights of 2, 3 and 5, so this rating differs from the one on 98,
  // where the heights 1, 2 and 4 are exactly 0.2 Q ^ 0.5.
  RegressAllStageDischarge(study);
  SettleLevels(study, app.Table);
  ASSERT_TRUE(Run("key Alt-R S Esc Esc").IsWaiting());
  // Both trapezoids, XS 2 as before.
  const std::string summary = drive.Read("CAL-SUMM.TXT");
  const std::string rating = "WSL = 0.2000 * Flow ^ 0.5000 + 98.00";
  const std::size_t first = summary.find(rating);
  ASSERT_NE(first, std::string::npos);
  // A single match could be XS 2 alone, so only the second one shows that XS 1 was fitted anew.
  EXPECT_NE(summary.find(rating, first + 1), std::string::npos);
  const CrossSectionRecord saved = Saved().Sections[0];
  EXPECT_EQ(saved.Szf, 98);
  EXPECT_NEAR(saved.LogLogStageA, 0.2, 1e-4);
  EXPECT_NEAR(saved.LogLogStageB, 0.5, 1e-4);
  EXPECT_NEAR(saved.DirectWsls[2], 100, 1e-3);  // 100 cfs: 98 + 0.2 * 10
}

TEST_F(MorlexTest, TheSummaryWritesWhatEachMethodRestsOn) {
  struct Case {
    BetaAdjustment Adjustment;
    float Beta;
    VelocityMethod Velocities;
    // Present holds whole lines, trailing spaces included; Absent holds pieces that no line may
    // contain.
    std::vector<std::string> Present;
    std::vector<std::string> Absent;
  };
  // A beta of 0 adjusts nothing, so the type is printed as none although discharge is set. One
  // velocity set has no exponents to control, hence its VelSet but no IOC14 or BMAX; with
  // regression it is the other way round.
  const Case cases[] = {
      {BetaAdjustment::kDischarge,
       0,
       VelocityMethod::kOneVelocity,
       {"Channel Conveyance Adjustment Type: none", "Vels calibrated to VelSet:  2"},
       {"BETA =", "IOC14", "BMAX ="}},
      {BetaAdjustment::kHydraulicRadius,
       0.25f,
       VelocityMethod::kRegression,
       {"Channel Conveyance Adjustment Type: Hydraulic Radius", "BETA = .25 ",
        "IOC14: No control of B in Vel = CellQ ^ B", "BMAX = 0"},
       {"VelSet:"}},
  };
  for (const Case& each : cases) {
    // The study carries over from one case to the next, so each case sets every field that varies.
    study.Header.BetaAdjustmentType = each.Adjustment;
    study.Sections[0].WslMethod = WslMethod::kConveyance;
    study.Sections[0].ConveyanceBeta = each.Beta;
    study.Sections[0].VelocityMethod = each.Velocities;
    const Lines lines = HydraulicReportSection(HydraulicReport::kSummary, study, app.Table, 1);
    for (const std::string& line : each.Present) EXPECT_THAT(lines, testing::Contains(line));
    for (const std::string& text : each.Absent) {
      EXPECT_THAT(lines, testing::Not(testing::Contains(HasSubstr(text))));
    }
  }
}

TEST_F(MorlexTest, Tables) {
  ASSERT_TRUE(Run(R"(
      key Alt-W V X C Esc Esc
      key Alt-V V A Y O Esc Esc
      key Alt-V D S Down Enter Esc Esc)")
                  .IsWaiting());
  // 0.2 x 1000 ^ 0.5 + 98 = 104.32.
  EXPECT_THAT(drive.Read("WSL.TXT"), HasSubstr("   1000.00 \xB3     104.32\r\n"));
  // At 100 the wet verticals run at 2.22, and the offset cell of the bank at half of that.
  EXPECT_THAT(drive.Read("VEL.TXT"),
              AllOf(HasSubstr("Wet Cells:          3          3          3          3          5"),
                    testing::ContainsRegex("102\\.00 [^0-9]+0\\.[0-9]+ +0\\.[0-9]+ +1\\.11 "),
                    HasSubstr("    20.0 \xB3     0.0593")));
  // The Down key moves the choice to XS 2, so the table holds that section alone. At 100 its cells
  // carry 90, and 100 / 90 = 1.1111.
  EXPECT_THAT(drive.Read("VAF.TXT"),
              AllOf(HasSubstr("     100.00        100.00         90.00       1.1111"),
                    HasSubstr("XS # 2"), testing::Not(HasSubstr("XS # 1"))));
}

TEST_F(MorlexTest, AChosenMethodNarrowsOnlyTheTablesOfSectionsThatHaveOne) {
  // With no method there is no column to narrow to, so this section keeps the columns of the
  // several methods.
  study.Sections[1].WslMethod = WslMethod::kNone;
  ASSERT_TRUE(Run("key Alt-W V X C Esc Esc").IsWaiting());
  const std::string table = drive.Read("WSL.TXT");
  EXPECT_THAT(table, HasSubstr("      FLOW \xB3   L/L Reg\r\n"));
  EXPECT_THAT(table, AllOf(HasSubstr("WSL Method: *WSL Method not set*"),
                           HasSubstr("      FLOW \xB3  CalStage    L/L Reg      Direct\r\n")));
}

TEST_F(MorlexTest, VelocityTablesWidenTheirColumnsFromAFlowOf10000) {
  const auto flow_line = [&](float largest) {
    study.Header.CalibrationFlows = {100, largest};
    study.Header.CalibrationFlowCount = 2;
    const CrossSectionRecord& section = study.Sections[0];
    const Lines lines = VelocityTable(study, 1, CalibrateCrossSection(study.Header, section), {});
    return *std::ranges::find_if(
        lines, [](const std::string& line) { return line.find("FLOW:") != std::string::npos; });
  };
  // The largest flow sets one width for the whole table: the column of 100.00 grows from 11 to 12
  // characters along with that of 10000.00.
  EXPECT_EQ(flow_line(9999.99f), "               FLOW:     100.00    9999.99 ");
  EXPECT_EQ(flow_line(10000), "               FLOW:      100.00    10000.00 ");
}

TEST_F(MorlexTest, AMissingLevelStopsBeforeAnyFileIsWritten) {
  study.Sections[1].WslMethod = WslMethod::kDirectEntry;
  // 97 lies below the bed at 98, so it counts as having no level.
  study.Sections[1].DirectWsls[0] = 97;
  Drive(WriteVafTable, "key A\nexpect You don't have a WSL for XS # 2\nkey Enter");
  // XS 2 still lacks its level, but a section without a method is told of first.
  study.Sections[0].WslMethod = WslMethod::kNone;
  Drive(ExportTape3Tape4, "key N\nexpect You haven't chosen a WSL\nkey Enter");
  EXPECT_THAT(drive.Names(), ElementsAre("RIVER.VDK", "RIVER.YPD"));
}

// Velocities measured at 1000 and 1010 grow as flow ^ 9.58, which overflows by 20000.
TEST_F(MorlexTest, AFlowToWhichTheVelocitiesOverflowIsRefusedByName) {
  CrossSectionRecord& steep = study.Sections[1];
  steep.VelocityMethod = VelocityMethod::kRegression;
  steep.GivenFlow = {1000, 1010};
  for (const int wet : {1, 2, 3}) steep.Points[wet].Velocities = {1, 1.1f};
  steep.VelSetCount = 2;
  // Both flows get a typed level in both sections, so that the check for missing levels passes and
  // the refusal can only come from the velocities.
  for (CrossSectionRecord& section : study.Sections) {
    section.WslMethod = WslMethod::kDirectEntry;
    section.DirectWsls = {100, 100};
  }
  study.Header.CalibrationFlowCount = 2;
  study.Header.CalibrationFlows = {1005, 20000};
  // The box must name both the section and the flow. 1005 lies between the measured flows and
  // gives no trouble.
  const std::string refusal =
      "expect XS #2 Trapezoid cannot be given velocities\nexpect calibration flow 20000:\n";
  Drive(ExportTape3Tape4, "key N\n" + refusal + "key Enter");
  Drive(WriteVafTable, "key A\n" + refusal + "key Enter");
  EXPECT_THAT(drive.Names(), ElementsAre("RIVER.VDK", "RIVER.YPD"));
}

// Copies the bytes out, since a word may start at an offset that is not aligned for T. The caller
// must know that sizeof(T) bytes are left at the offset, because substr returns fewer near the
// end.
template <typename T>
T At(const std::string& bytes, std::size_t offset) {
  T value;
  std::memcpy(&value, bytes.substr(offset, sizeof value).data(), sizeof value);
  return value;
}

// Walks a tape from its first byte to its last. Each record is framed by two equal lengths that
// count the frame too, and the records fill the file exactly. Gives the data of each.
std::vector<std::string> Records(const std::string& tape) {
  std::vector<std::string> records;
  std::size_t at = 0;
  while (at < tape.size()) {
    // Fewer than 4 bytes cannot hold a length; they are read as 0, which the next check refuses.
    const auto length = tape.size() - at >= 4 ? At<std::int32_t>(tape, at) : 0;
    // The two lengths take 8 bytes, so an empty record has length 8 and the title of 160
    // characters 168. A negative length is caught before the cast could turn it into a huge one,
    // and as a length is at least 8, the walk always moves on.
    if (length < 8 || static_cast<std::size_t>(length) > tape.size() - at) {
      ADD_FAILURE() << "no whole record at byte " << at;
      return records;
    }
    EXPECT_EQ(At<std::int32_t>(tape, at + length - 4), length) << "at byte " << at;
    records.push_back(tape.substr(at + 4, length - 8));
    at += length;
  }
  return records;
}

// The words of a record, of which one is a count.
std::vector<float> Words(const std::string& record, std::size_t count_index) {
  std::vector<float> words;
  for (std::size_t i = 0; i < record.size() / 4; ++i) {
    // The count is stored as a whole number among floats. Read as a float, its bits would give a
    // different value; read as an integer, it converts exactly for counts this small.
    words.push_back(i == count_index ? At<std::int32_t>(record, 4 * i) : At<float>(record, 4 * i));
  }
  return words;
}

TEST_F(MorlexTest, TapesAreLengthFramedRecords) {
  study.Header.Title1 = "  Creek";
  study.Sections[1].UpstreamDistance = 70;
  study.Sections[1].WeightingFactor = 0.5f;
  study.Sections[1].Points[1].Attribute1 = 6;
  Drive(ExportTape3Tape4, "key N");
  const auto tape3 = Records(drive.Read("RIVER.TP3"));
  ASSERT_EQ(tape3.size(), 3u);
  // The leading blanks of the title are gone, and it is padded to 160 characters.
  EXPECT_EQ(tape3[0], "Creek" + std::string(155, ' '));
  // After 70, the count of 5 points, 70 again and the weight 0.5 come three words for each point:
  // distance, elevation and Attribute1. The 6 set on the second point therefore follows 10 and 98.
  EXPECT_THAT(Words(tape3[2], 1),
              ElementsAre(70, 5, 70, 0.5, 0, 102, 0, 10, 98, 6, 20, 98, 0, 30, 98, 0, 40, 102, 0));

  const auto near = [](const std::vector<float>& words) {
    return testing::Pointwise(FloatNear(1e-3f), words);
  };
  const auto tape4 = Records(drive.Read("RIVER.TP4"));
  ASSERT_EQ(tape4.size(), 10u);
  // Ten records are two sections at five flows, so index 7 is XS 2 at its third flow. It holds
  // distance, flow, count of wet verticals, level, and then one velocity for each: 100 / 45 =
  // 2.222.
  EXPECT_THAT(Words(tape4[7], 2), near({70, 100, 3, 100, 2.222f, 2.222f, 2.222f}));
  // Level = 0.2 flow ^ 0.5 + 98; the banks go under at 102.
  const float flows[] = {10, 25, 100, 400, 1000};
  const float levels[] = {98.632f, 99, 100, 102, 104.325f};
  // At 400 the water stands level with the banks at 102, which still count as dry; only at 1000
  // are they wet.
  const int wet_verticals[] = {3, 3, 3, 3, 5};
  for (std::size_t i = 0; i < tape4.size(); ++i) {
    const std::vector<float> words = Words(tape4[i], 2);
    const std::size_t flow = i % 5;
    // The checks below index the first four words, so a shorter record must stop the test here.
    ASSERT_GE(words.size(), 4u);
    EXPECT_EQ(words[0], i < 5 ? 0 : 70);
    EXPECT_EQ(words[1], flows[flow]);
    EXPECT_EQ(words[2], wet_verticals[flow]);
    EXPECT_EQ(words.size(), 4u + wet_verticals[flow]);
    EXPECT_NEAR(words[3], levels[flow], 0.001) << flows[flow];
  }

  // The tapes of the first export are still on the drive, so the script has to answer for each of
  // them. It then types the name of tape 3 for tape 4, which is refused.
  Drive(ExportTape3Tape4, R"(
      key Y O N Enter Ctrl-Del
      type RIVER.TP3
      key Enter O
      expect You cannot give your Tape3 and Tape4
      key Enter O O)");
  // Y as the first answer gives four velocities where N gave three, the outer two at half of
  // 2.222.
  EXPECT_THAT(Words(Records(drive.Read("RIVER.TP4"))[7], 2),
              near({70, 100, 4, 100, 1.111f, 2.222f, 2.222f, 1.111f}));
}

TEST_F(MorlexTest, NoReportOrTapeIsWrittenOverAFileOfTheStudy) {
  // The old files make the program ask before it writes, and that question leads to the prompt
  // where another name can be typed.
  drive.Write("HY-CAL.TXT", "old");
  drive.Write("RIVER.TP3", "old");
  Save();
  const std::string levels = drive.Read("RIVER.YPD");
  // The level file is typed in small letters, so names must be compared without regard to case.
  ASSERT_TRUE(Run(R"(
      key Alt-R C
      expect already exists
      key N Enter Ctrl-Del
      type river.ypd
      key Enter
      expect is a file of the loaded study
      key Enter Esc Esc Alt-R E N
      expect already exists
      key N Enter Ctrl-Del
      type RIVER.VDK
      key Enter
      expect is a file of the loaded study
      key Enter Esc Esc)")
                  .IsWaiting());
  EXPECT_EQ(drive.Read("RIVER.YPD"), levels);
  EXPECT_EQ(ReadStudy("RIVER.VDK")->Sections.size(), 2U);
}

TEST_F(MorlexTest, AFailedTapeExportIsToldAtEveryStepAndLeavesNoTape) {
  // Drive saves the study before it opens the screen. The filter keeps those disk steps from being
  // counted or made to fail.
  const PathFilter tapes = [](std::string_view path) {
    return path.find(".TP") != std::string_view::npos;
  };
  // One export that succeeds counts the disk steps on the tapes; the loop then repeats it, failing
  // a different step each time.
  const int steps = StepsOf([&] { Drive(ExportTape3Tape4, "key N"); }, tapes);
  // With no steps counted the loop would not run, and the test would pass without checking
  // anything.
  ASSERT_GT(steps, 0);
  for (int failing_step = 0; failing_step < steps; ++failing_step) {
    // The script has no answer for tapes that already exist, so those of the counting run must be
    // gone before the export starts.
    ASSERT_TRUE(SaveFiles({{"RIVER.TP3"}, {"RIVER.TP4"}}));
    FailDiskAtStep(failing_step, tapes);
    Drive(ExportTape3Tape4, "key N\n expect Tape3/Tape4 file error!\n key Enter");
    EXPECT_THAT(drive.Names(), testing::Each(testing::Not(testing::StartsWith("RIVER.TP"))))
        << failing_step;
  }
}

}  // namespace
}  // namespace vardune::hydraulics
