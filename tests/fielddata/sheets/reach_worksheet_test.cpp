/*
 * Types distances and weights into the reach worksheet and checks the shares of the reach derived
 * from them, in the study in memory and on disk. The fixture's survey starts in memory only, so a
 * RIVER.VDK on the drive means that the worksheet saved it.
 */
#include "hydraulics/reach_sheet/reach_worksheet.h"

#include "survey_fixture.h"

namespace vardune::hydraulics {
namespace {

class ReachSheet : public SheetTest {
 protected:
  void Run(const std::string& script) {
    user.Then(script);
    EditReachInformation(ui, data);
  }

  // A weight is the share of the next distance that falls to the lower cross section. Section 2
  // gets 0.75 x 400 + 0.5 x 600 = 600 of 1000, or 60 percent; section 1 gets 100 and section 3 the
  // remaining 300, so the running sum at section 2 is 700.
  const std::string typing =
      "key Tab . 2 5 Tab Tab 4 0 0 Tab . 5 Tab Tab 6 0 0 Tab\n"
      "expect 2 RIFFLE          400.00     0.50      60.00     0.00250    600.0    700.0\n"
      "expect % of Reach Slope ratio  Length\n";
};

TEST_F(ReachSheet, DerivesPercentagesAndStoresThemOnYes) {
  Run(typing +
      "key 2 Tab\n expect Range is 0 to 1.0\n key Space Esc Y\n expect WARNING\n key Space");
  EXPECT_EQ(data.Study.Section(3).UpstreamDistance, 600);
  EXPECT_FLOAT_EQ(data.Study.Section(3).PercentOfReach, 30);
  EXPECT_TRUE(data.ChangedFlag);
}

TEST_F(ReachSheet, NothingOfAnUnconfirmedEditSurvives) {
  Run(typing + "key Alt-M Y Esc N N");
  EXPECT_EQ(data.Study.Section(2).PercentOfReach, 0);
  EXPECT_EQ(data.Study.Header.ReachCalcType, ReachCalcType::kNone);
  EXPECT_FALSE(data.ChangedFlag);
  EXPECT_FALSE(drive.Has("RIVER.VDK"));
}

// The printed table's box names the file it became, and any key closes the box.
TEST_F(ReachSheet, SavesMissingPercentagesAsItOpensAndPrints) {
  // Section 1 has a weight of 0, so the whole distance of 50 belongs to section 2, which makes 100
  // percent.
  data.Study.Section(2).UpstreamDistance = 50;
  Run("key Alt-P\n expect Printed to C:\\PRINTER\\0001.PRN.\n key Space Alt-G Q\n"
      " expect Distance sum =     50.0\n key Esc");
  EXPECT_EQ(Stored().Section(2).PercentOfReach, 100);
  EXPECT_TRUE(drive.Has("PRINTER/0001.PRN"));
}

TEST_F(ReachSheet, PercentagesMustAddUpEvenForOneCrossSection) {
  data = RiffleSurvey(1);
  // A sum of 98.9 is refused and 99.5 is let through, so the total need not be exactly 100.
  Run("key Alt-M Y\n type 98.9\n key Enter Esc\n expect MUST add up\n key Space Enter\n"
      "type 99.5\n key Enter Alt-G Esc Y Space");
  EXPECT_EQ(data.Study.Header.ReachCalcType, ReachCalcType::kPercentages);
  EXPECT_EQ(data.Study.Section(1).UpstreamDistance, 1000);
}

}  // namespace
}  // namespace vardune::hydraulics
