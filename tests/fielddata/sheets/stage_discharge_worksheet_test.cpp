/*
 * Enters stages, given flows and SZFs in the stage-discharge worksheet and checks the stored
 * study. Run returns the worksheet's own result, which is true after a save and false when the
 * edit is dropped.
 */
#include "fielddata/stage_sheet/stage_discharge_worksheet.h"

#include "survey_fixture.h"

namespace vardune::fielddata {
namespace {

class StageSheet : public SheetTest {
 protected:
  // Without a velocity in set 1 a stage would have no calculated flow to bring: 2 ft/s through 18
  // square feet gives the 36 expected below.
  StageSheet() { data.Study.Section(1).Points[1].Velocities[0] = 2; }

  bool Run(const std::string& script) {
    user.Then(script);
    return StageDischargeWorksheet(ui, data);
  }
};

// At the banks the second point's cell is 3 + 15 square feet.
TEST_F(StageSheet, AStageBringsItsCalculatedFlowWhichStandsInForAGivenFlowOfZero) {
  EXPECT_TRUE(
      Run("type 103\n key Enter\n expect 103.000         36.00       36.00\n"
          "key 5 Up 0 Enter Esc Y"));
  EXPECT_EQ(Stored().Section(1).GivenFlow[0], 36);
  EXPECT_EQ(Stored().Section(1).CalSetCount, 1);
}

TEST_F(StageSheet, NoLeavesTheStudyAsItWas) {
  EXPECT_FALSE(Run("type 103\n key Enter Esc N N"));
  EXPECT_EQ(data.Study.Section(1).CalStage[0], 0);
  EXPECT_EQ(data.Study.Section(1).CalcFlow[0], 0);
  EXPECT_FALSE(data.ChangedFlag);
}

TEST_F(StageSheet, KeepsTheSzfBetweenThalwegAndLowBank) {
  // The refused 9 becomes the thalweg of 100, and the refused 200 the low bank of 103. F10 then
  // carries the 103 on to section 3.
  Run("key Tab Tab 9 Down\n expect less than the\n key Space 2 0 0 Down\n expect greater than\n"
      "key Space F10 Enter Esc Y");
  EXPECT_EQ(Stored().Section(1).Szf, 100);
  EXPECT_EQ(Stored().Section(2).Szf, 103);
  EXPECT_EQ(Stored().Section(3).Szf, 103);
}

TEST_F(StageSheet, ProposesTheSzfThatStraightensTheRating) {
  // On an SZF of 101 the heights are 2, 4 and 8, and the flows are 10 times their squares: 40, 160
  // and 640, a straight line on log paper. Section 1 has no visits, so the first Alt-C can propose
  // nothing.
  data.Study.Section(2).CalStage = {103, 105, 109};
  data.Study.Section(2).GivenFlow = {40, 160, 640};
  Run("key Alt-C\n expect Can't do it.\n key Space Tab Tab Down Alt-C\n"
      "expect RIFFLE: New SZF = 101.000\n key Y Alt-C\n expect same as\n key Space Esc Y");
  EXPECT_FLOAT_EQ(Stored().Section(2).Szf, 101);
}

}  // namespace
}  // namespace vardune::fielddata
