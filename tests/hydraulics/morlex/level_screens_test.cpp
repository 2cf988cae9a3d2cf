#include "hydraulics/level_commands.h"

#include <cmath>

#include "fielddata/lib/calculated_flows.h"
#include "hydraulics/editors/stage_editor.h"
#include "hydraulics/lib/readiness.h"
#include "hydraulics/morlex/fixture.h"
#include "hydraulics/wsl_method_worksheet.h"
#include "hydraulics/wsl_worksheet.h"

namespace vardune::hydraulics {
namespace {

TEST_F(MorlexTest, DefaultFlowsThatAreNotSavedChangeNothing) {
  study.Header.CalibrationFlows[0] = 12;
  app.Table.Conveyance[0][0] = 99;
  const EditedLevels before = app.WorkingCopy();
  Drive(EditFlows, "key Alt-D Y\nexpect 10.00\nkey Esc N N");
  EXPECT_EQ(study, before.Study);
  EXPECT_EQ(app.Table, before.Table);
  EXPECT_FALSE(app.Data.ChangedFlag);
}

TEST_F(MorlexTest, NewFlowsEraseLevelsThatCannotFollowThem) {
  study.Sections[1].WslMethod = WslMethod::kDirectEntry;
  Drive(EditFlows, R"(
      expect WARNING: You have Direct Entry
      key Enter Ctrl-Del Ctrl-Del
      type 2000
      key Enter Esc Y
      expect the WSL table has been erased
      key Enter)");
  EXPECT_EQ(Saved().Header.CalibrationFlows, (FlowValues{400, 1000, 2000}));
  EXPECT_EQ(Saved().Sections[1].DirectWsls, FlowValues{});
}

TEST_F(MorlexTest, RatingsInUseSurviveNewFlowsWhateverTheOrderOfTheSections) {
  // A typed section before the rated one: the ratings still follow the flows, the levels go.
  study.Sections[0].WslMethod = WslMethod::kDirectEntry;
  const float rating = study.Sections[1].LogLogStageA;
  ASSERT_GT(rating, 0);
  Drive(EditFlows, R"(
      expect WARNING: You have Direct Entry
      key Enter Ctrl-Del
      key Esc Y
      expect the WSL table has been erased
      key Enter)");
  const Study saved = Saved();
  EXPECT_EQ(saved.Header.CalibrationFlows, (FlowValues{25, 100, 400, 1000}));
  EXPECT_EQ(saved.Sections[1].LogLogStageA, rating);
  EXPECT_EQ(saved.Sections[0].LogLogStageA, rating);
  EXPECT_EQ(saved.Sections[1].DirectWsls, FlowValues{});
}

// 100 typed over the 10 of 10, 25, 100, 400 and 1000: refused whole, and nothing saved.
TEST_F(MorlexTest, AFlowTypedTwiceIsRefusedWithItsRows) {
  Save();
  const std::string before = drive.Read("RIVER.VDK") + drive.Read("RIVER.YPD");
  Drive(EditFlows, R"(
      type 100
      key Enter Esc Y
      expect The flow 100.00 in row 3 is the one in row 1 again
      key Enter Esc N N)");
  EXPECT_EQ(drive.Read("RIVER.VDK") + drive.Read("RIVER.YPD"), before);
}

TEST_F(MorlexTest, NewFlowsThatEraseTheRatingsSaySo) {
  for (CrossSectionRecord& section : study.Sections) {
    section.WslMethod = WslMethod::kCalibrationStage;
    section.DirectWsls = {};
  }
  Drive(EditFlows, "key Ctrl-Del Esc Y\nexpect have been erased as\nkey Enter");
  EXPECT_EQ(Saved().Sections[0].LogLogStageA, 0);
}

TEST_F(MorlexTest, EditedStagesResetTheModelsAndTheLevelsSettledFromThem) {
  app.Table.Conveyance[0][0] = app.Table.Backwater[1][0] = app.Table.DirectEntry[0][0] = 99;
  study.Sections[1].BackwaterFitA = 1;
  study.Sections[1].WslMethod = WslMethod::kBackwater;
  study.Sections[1].DirectWsls[0] = 99;
  Drive(EditStages, "type 99.1\nkey Enter Esc Y\nexpect have been reset\nkey Enter");
  WslTable typed_only;
  typed_only.DirectEntry[0][0] = 99;
  EXPECT_EQ(SavedTable(), typed_only);
  const Study saved = Saved();
  EXPECT_EQ(saved.Sections[1].BackwaterFitA, 0);
  EXPECT_GT(saved.Sections[0].LogLogStageA, 0.21f);
  EXPECT_EQ(saved.Sections[1].WslMethod, WslMethod::kBackwater);
  EXPECT_EQ(saved.Sections[1].DirectWsls, FlowValues{});
  EXPECT_EQ(MissingLevelText(saved, std::vector{1, 2}), "   You don't have a WSL for XS # 2");
}

// XS 1 takes its levels from its calibration stages: the stage typed, 99.1 where 99 was measured
// at 25 cfs, is its level at that flow from the save on, in every table and tape.
TEST_F(MorlexTest, EditedStagesSettleTheLevelsOfTheCalibrationStageMethod) {
  study.Sections[0].WslMethod = WslMethod::kCalibrationStage;
  SettleLevels(study, app.Table);
  ASSERT_EQ(study.Sections[0].DirectWsls[1], 99);
  Drive(EditStages, "type 99.1\nkey Enter Esc Y\nexpect have been reset\nkey Enter");
  const Study saved = Saved();
  EXPECT_EQ(saved.Sections[0].DirectWsls[1], 99.1f);
  EXPECT_EQ(saved.Sections[0].DirectWsls[2], 100);
  EXPECT_EQ(saved.Sections[0].DirectWsls[0], 0);  // no visit at 10 cfs
}

// XS 1's rating was fitted while its SZF stood at 97, 1 ft below the bed. The worksheet raises the
// SZF to the bed as it opens; left without an edit, it has still saved that as a stage save does:
// the rating fitted anew on 98, stage = 0.2 Q ^ 0.5 + 98, and the models that rested on 97 reset.
TEST_F(MorlexTest, AnSzfRaisedAsTheWorksheetOpensIsSavedAsAnEditWouldBe) {
  study.Sections[0].Szf = 97;
  RegressAllStageDischarge(study);
  SettleLevels(study, app.Table);
  app.Table.Backwater[0][0] = 99;
  Drive(EditStages, "key Esc\nexpect have been reset\nkey Enter");
  const CrossSectionRecord saved = Saved().Sections[0];
  EXPECT_EQ(saved.Szf, 98);
  EXPECT_NEAR(saved.LogLogStageA, 0.2, 1e-4);
  EXPECT_NEAR(saved.LogLogStageB, 0.5, 1e-4);
  EXPECT_EQ(SavedTable().Backwater, WslPlane{});
}

// A 30 ft rectangle whose SZF is its bed at 100 carries 20 h ^ 1.5 at a height h above it; its
// visits stand at 101, 102 and 104.
CrossSectionRecord& RatedRectangle(CrossSectionRecord& rectangle) {
  rectangle.Points = {{0, 106}, {0, 100}, {30, 100}, {30, 106}};
  rectangle.CalStage = {101, 102, 104};
  rectangle.GivenFlow = {20, 56.57f, 160};
  rectangle.Szf = rectangle.Thalweg = 100;
  rectangle.LowBank = rectangle.HighPoint = 106;
  return rectangle;
}

// Types a new SZF for XS 2 and saves: the rating cannot be fitted on it, which is told, and the
// models are reset.
std::string SzfTypedAndRefused(const std::string& szf, const std::string& told) {
  return "key Down Down Down Down Down Tab Tab\ntype " + szf + "\nkey Enter Esc Y\nexpect XS # 2 " +
         told + "\nkey Enter\nexpect have been reset\nkey Enter";
}

TEST_F(MorlexTest, AVisitAtTheSzfIsLeftOutOfTheRating) {
  RatedRectangle(study.Sections[1]).LogLogFlowA = 7;
  Drive(EditStages, "key Down Down Down Down Down\ntype 100\nkey Enter Esc Y\nkey Enter");
  const CrossSectionRecord saved = Saved().Sections[1];
  EXPECT_NEAR(saved.LogLogFlowA, 20, 0.01);
  EXPECT_NEAR(saved.LogLogFlowB, 1.5, 1e-4);
  EXPECT_NEAR(saved.LogLogStageA, std::pow(20.0, -2.0 / 3), 1e-4);
  EXPECT_NEAR(saved.LogLogStageB, 2.0 / 3, 1e-4);

  // With the second visit typed at 99, below the SZF, only the visit at 104 is above it: the
  // rating stays, and the user learns why.
  Drive(EditStages, R"(
      key Down Down Down Down Down Down
      type 99
      key Enter Esc Y
      expect XS # 2 were not
      key Enter
      expect have been reset
      key Enter)");
  EXPECT_NEAR(Saved().Sections[1].LogLogFlowA, 20, 0.01);
  EXPECT_NEAR(Saved().Sections[1].LogLogFlowB, 1.5, 1e-4);

  // With the SZF moved to 102, the kept heights would stand on it: 160 cfs at 4 + 102 = 106, where
  // 104 was measured. Such a rating goes, and the user learns why.
  Drive(EditStages, SzfTypedAndRefused("102", "were"));
  EXPECT_EQ(Saved().Sections[1].LogLogFlowA, 0);
  EXPECT_EQ(Saved().Sections[1].LogLogStageA, 0);
  EXPECT_EQ(Saved().Sections[1].Szf, 102);
}

// A rating that was never fitted is not said to be kept. The study is as the field data leave it,
// so that the worksheet's opening finds nothing to save, and fit, by itself.
TEST_F(MorlexTest, ARatingThatCannotBeFittedAtAllIsNotSaidToBeKept) {
  CrossSectionRecord& rectangle = RatedRectangle(study.Sections[1]);
  rectangle.LogLogFlowA = rectangle.LogLogFlowB = 0;
  rectangle.LogLogStageA = rectangle.LogLogStageB = 0;
  fielddata::RecalcAllFlows(study);
  Drive(EditStages, SzfTypedAndRefused("103", "could not"));
  EXPECT_EQ(Saved().Sections[1].LogLogFlowA, 0);
}

// Ratings that the next stage save of another section cannot fit anew, as a study may come from
// the field-data program, whose stage worksheet fits none. Each is named with what became of it,
// and the level settled at 10 cfs, from the trapezoid's rating before, follows the rating.
TEST_F(MorlexTest, AStageSaveNamesEveryRatingThatItCouldNotFitAnew) {
  struct Case {
    std::function<void(CrossSectionRecord&)> Edit;
    std::vector<std::string> Told;  // pieces of the box, which wraps its lines
    float FlowA;
    float Settled;
  };
  const std::vector<Case> cases = {
      // Every visit at one stage: nothing to fit on.
      {[](CrossSectionRecord& section) {
         section.CalStage = {102, 102, 102};
       },
       {"XS # 2 could not", "stands at the same"},
       0,
       0},
      // The SZF saved as 102: 160 cfs at 4 + 102 = 106, where 104 was measured.
      {[](CrossSectionRecord& section) { section.Szf = 102; }, {"XS # 2 were", "cleared:"}, 0, 0},
      // The two lower visits below the SZF: 160 cfs still at 104, so the rating stays.
      {[](CrossSectionRecord& section) {
         section.CalStage = {99.5f, 99, 104};
       },
       {"XS # 2 were not", "are kept"},
       20,
       100.62996f},  // 100 + (10 / 20) ^ (2/3)
  };
  for (const Case& c : cases) {
    study.Sections[0].CalStage[0] = 99;  // which each case types as 99.1
    CrossSectionRecord& rectangle = RatedRectangle(study.Sections[1]);
    RegressAllStageDischarge(study);
    ASSERT_NEAR(rectangle.LogLogFlowA, 20, 0.01);
    c.Edit(rectangle);
    std::string script = "type 99.1\nkey Enter Esc Y\n";
    for (const std::string& told : c.Told) script += "expect " + told + "\n";
    Drive(EditStages, script + "key Enter\nexpect have been reset\nkey Enter");
    EXPECT_NEAR(Saved().Sections[1].LogLogFlowA, c.FlowA, 0.01) << c.Told.front();
    EXPECT_NEAR(Saved().Sections[1].DirectWsls[0], c.Settled, 1e-3) << c.Told.front();
  }
}

// Seven notices fill more than the screen below the box's row: the box is paged, and the last
// notice, of a dual rating cleared, is seen too.
TEST(RatingBox, ShowsEveryNoticeHoweverMany) {
  StudyRegression regression;
  regression.Sections.resize(7);
  const RatingFate fates[] = {RatingFate::kKept,   RatingFate::kCleared, RatingFate::kNotFitted,
                              RatingFate::kFailed, RatingFate::kFailed,  RatingFate::kDropped};
  for (int index = 0; index < 6; ++index) regression.Sections[index].Given.Fate = fates[index];
  regression.Sections[3].Given.Error = FitError::kDegenerate;
  regression.Sections[4].Given.Error = FitError::kZeroExponent;
  regression.Sections[6].Given.Fate = RatingFate::kFitted;
  regression.Sections[6].Dual.Fate = RatingFate::kCleared;
  ASSERT_EQ(RegressionNotices(regression).size(), 7U);
  ScriptedUser user(R"(
      expect of XS # 1 were not
      expect Hit key for more...
      key Space
      expect Dual-SDR regression coefficients of XS # 7
      key Space)");
  TellRatings(Ui{}, regression);
  EXPECT_TRUE(user.IsDone());
}

TEST_F(MorlexTest, ALevelFileThatDoesNotFitIsToldOfBeforeAnythingReplacesIt) {
  Save();
  const std::string one_section = drive.Read("RIVER.YPD").substr(0, 80 + 8 * 5);
  drive.Write("RIVER.YPD", one_section);
  HandOver(drive, "RIVER");
  const ProgramRun run = RunProgram(drive, "morlex", R"(
      expect RIVER.YPD was not used: its size
      screen told.txt
      key Enter
      expect Free memory)");
  ASSERT_TRUE(run.IsWaiting());
  EXPECT_EQ(drive.Read("RIVER.YPD"), one_section);
  // The lines of the loading, which the menu would have covered, do not stay under the box.
  EXPECT_THAT(run.Screens.at("told.txt"), testing::Not(testing::HasSubstr("Loading")));

  // Back from a model program, which was started from here and told it again, nothing is said.
  HandOver(drive, "RIVER", "2,1,3");
  const ProgramRun back = RunProgram(drive, "morlex", "screen back.txt");
  ASSERT_TRUE(back.IsWaiting());
  EXPECT_THAT(back.Screens.at("back.txt"), testing::Not(testing::HasSubstr("was not used")));
}

TEST_F(MorlexTest, AMethodMustBeAvailableAndSettlesItsLevels) {
  app.Table.Backwater[0] = {99, 100, 101, 102, 103};
  study.Sections[1].WslMethod = WslMethod::kConveyance;
  Drive(ChooseWslMethods, R"(
      key 3 Enter
      expect Not an available method
      key Enter 9 Enter
      expect Range is 1 to 7
      key Enter 5 Enter Alt-P Space Esc Y)");
  EXPECT_EQ(Saved().Sections[0].DirectWsls, app.Table.Backwater[0]);
  EXPECT_EQ(Saved().Sections[1].WslMethod, WslMethod::kDirectEntry);
  const auto job = *std::filesystem::directory_iterator(drive.Root() / "PRINTER");
  EXPECT_THAT(drive.Read(job.path()), testing::HasSubstr("\n  1     5      <5>  Step-Backwater"));
}

TEST_F(MorlexTest, OnlyATypedLevelMakesASectionDirectEntry) {
  const float crossed = study.Sections[0].DirectWsls[0];
  Drive(EditWslWorksheet, "key Enter\ntype 98.7\nkey Down\nexpect Direct Entry\nkey Esc Y");
  const Study saved = Saved();
  EXPECT_EQ(saved.Sections[0].WslMethod, WslMethod::kLogLog);
  EXPECT_EQ(saved.Sections[0].DirectWsls[0], crossed);
  EXPECT_EQ(saved.Sections[1].WslMethod, WslMethod::kDirectEntry);
  EXPECT_EQ(saved.Sections[1].DirectWsls[0], 98.7f);
  EXPECT_EQ(SavedTable().DirectEntry[1], saved.Sections[1].DirectWsls);
}

TEST_F(MorlexTest, AFailedSaveKeepsTheFilesAndTheEdits) {
  const Study before = study;
  const auto on_full_disk = [](Morlex& morlex) {
    SetDiskFaultHook([](DiskStep, std::string_view path) {
      return path.ends_with("YPD") ? ErrorCode::kDiskFull : ErrorCode::kNone;
    });
    EditWslWorksheet(morlex);
  };
  Drive(on_full_disk, R"(
      type 98.7
      key Enter Esc Y
      expect ERROR saving C:\RIVER.YPD
      key Enter
      expect 98.700
      key Esc N N)");
  EXPECT_EQ(study, before);
  EXPECT_EQ(Saved().Sections[0].WslMethod, WslMethod::kLogLog);
}

TEST_F(MorlexTest, ResetAllLeavesOnlyTheSurvey) {
  app.Table.DirectEntry[0][0] = 99;
  Drive(EraseAllWsls, "key Y");
  EXPECT_EQ(SavedTable(), WslTable{});
  CrossSectionRecord section = Saved().Sections[0];
  section.SectionName = TrapezoidSection().SectionName;
  EXPECT_EQ(section, TrapezoidSection());
}

}  // namespace
}  // namespace vardune::hydraulics
