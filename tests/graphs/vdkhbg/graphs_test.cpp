#include "graphs/vdkhbg/graphs.h"

#include <gmock/gmock.h>

#include "canal.h"
#include "graphs/vdkhbg/plan_layout.h"
#include "support/habitat_fixtures.h"
#include "support/pictures.h"
#include "support/scripted_user.h"

namespace vardune::graphs::vdkhbg {
namespace {

using testing::ElementsAre;
using testing::FloatNear;

class HabitatGraphs : public testing::Test {
 protected:
  // Plays keys that must end the graph. Picture(n) is then what stood there before key n, from 0.
  void Play(decltype(FlowWuaGraph) graph, std::string_view script) {
    user_.emplace(script);
    graph(ui_, project_);
    EXPECT_TRUE(user_->IsDone());
  }

  const Display& Picture(int key) const { return user_->Seen().at(key); }
  bool Shows(int key, std::string_view text) const { return PictureHolds(text, Picture(key)); }

  // The separate stretches of one colour in a row or a column of a picture.
  int Runs(int key, int color, PixelBox line) const {
    int runs = 0;
    bool inside = false;
    for (int y = line.Top; y <= line.Bottom; ++y) {
      for (int x = line.Left; x <= line.Right; ++x) {
        const bool hit = Picture(key).Pixels[y * kPictureWidth + x] == color;
        runs += hit && !inside;
        inside = hit;
      }
    }
    return runs;
  }

  // The third set; the second is not used. It rates velocity as 0.5 and its cover as 0.25.
  void AddDace() {
    habitat::CurveSetRecord dace{.Label = {"05060708", "Dace", "Fry"},
                                 .SetAttributeName2 = "COVER"};
    dace.Curves[habitat::kVelocity] = {{0, 0.5}, {100, 0.5}};
    dace.Curves[habitat::kAttribute2] = {{0, 0.25}, {100, 0.25}};
    project_.Library.CurveSets.resize(3, dace);
    project_.Job.Selections[2] = {true, {true, false, false, true}};
  }

  Ui ui_{.GraphicsScreenMode = ScreenMode::kVgaColor, .MousePresent = true};
  Project project_ = Canal();
  std::optional<ScriptedUser> user_;
};

TEST_F(HabitatGraphs, TheTableIsComputedOnceAndNeverDrawnInPart) {
  Play(FlowWuaGraph, "ahead Esc");
  EXPECT_FALSE(project_.FlowWuaTable);
  EXPECT_EQ(TheDisplay().Mode, ScreenMode::kText);

  Play(FlowWuaGraph, "key q");
  // At 102 only the two middle cells are wet, each 8 wide and 1.5 deep.
  EXPECT_THAT(project_.FlowWuaTable->GrossAreaTable,
              ElementsAre(FloatNear(20000, 0.1), FloatNear(16000, 0.1)));
  EXPECT_THAT(project_.FlowWuaTable->WuaTable,
              ElementsAre(ElementsAre(FloatNear(10500, 0.1)), ElementsAre(FloatNear(6000, 0.1))));
  project_.FlowWuaTable->WuaTable[1][0] = 4321;
  Play(FlowWuaGraph, "key q");
  EXPECT_TRUE(Shows(0, "4321"));
}

// The middle section without a level at either flow, as a stage edit leaves it: the graph names it
// before it works out a table, No leaves it without one, Yes works it out with the section dry.
TEST_F(HabitatGraphs, TheSectionsWithoutALevelAreNamedBeforeTheTableIsWorkedOut) {
  project_.Data.Study.Sections[1].DirectWsls = {};
  Play(FlowWuaGraph, "expect have no WSL at these flows\n expect XS #2 at every flow\n key N");
  EXPECT_FALSE(project_.FlowWuaTable);
  EXPECT_EQ(TheDisplay().Mode, ScreenMode::kText);

  Play(FlowWuaGraph, "expect XS #2 at every flow\n key Y q");
  EXPECT_TRUE(project_.FlowWuaTable);
}

// A table of three flows, stored 6, 0.5, 2 as a study from elsewhere may hold them, draws the same
// picture as the table stored in ascending order: each curve goes through its flows in order.
TEST_F(HabitatGraphs, TheFlowGraphJoinsTheFlowsInAscendingOrder) {
  const auto picture = [&](std::vector<float> flows, std::vector<float> gross,
                           const std::vector<float>& wua) {
    project_.Job.SimulationFlows = std::move(flows);
    project_.FlowWuaTable = habitat::FlowWuaTable{std::move(gross), {}};
    for (const float area : wua) project_.FlowWuaTable->WuaTable.push_back({area});
    Play(FlowWuaGraph, "key g q");
    return Picture(1).Pixels;
  };
  const std::vector<std::uint8_t> stored = picture({6, 0.5, 2}, {900, 100, 700}, {50, 40, 300});
  const std::vector<std::uint8_t> ascending = picture({0.5, 2, 6}, {100, 700, 900}, {40, 300, 50});
  EXPECT_TRUE(stored == ascending);
}

// With a single flow there is no line to draw, but the curve has its point.
TEST_F(HabitatGraphs, TheFlowGraphOfASingleFlowMarksItsPoint) {
  project_.Job.SimulationFlows = {40};
  project_.FlowWuaTable = habitat::FlowWuaTable{{16000}, {{6000}}};
  // Labels off, so that the curve's colour is the curve alone.
  Play(FlowWuaGraph, "key l l q");
  EXPECT_GT(CountPixels(CyclePen(0).Color, kWholePicture, Picture(2)), 0);
}

TEST_F(HabitatGraphs, TheFlowGraphPagesThroughTheUsedSetsAndTheGrossArea) {
  AddDace();
  Play(FlowWuaGraph, "key l g PgUp PgUp PgUp PgUp t Esc");
  EXPECT_TRUE(Shows(0, "Trout Adult") && Shows(0, "1000 Feet of Stream"));
  EXPECT_TRUE(Shows(1, "05060708"));
  EXPECT_TRUE(Shows(3, "Trout Adult Summer"));
  EXPECT_TRUE(Shows(4, "Dace Fry") && Shows(4, "2000"));
  EXPECT_TRUE(Shows(5, "GROSS AREA") && Shows(5, "16000"));
  EXPECT_TRUE(Shows(7, "Percent of Total Area") && Shows(7, "37.50"));
}

TEST_F(HabitatGraphs, ACrossSectionShowsItsAreasAndABarForEveryWetCell) {
  Play(CrossSectionWuaPlot, "key F2 s l l Esc");
  EXPECT_TRUE(Shows(1, "CROSS-SECTION # 2: XS-2-"));
  EXPECT_TRUE(Shows(1, "CELL LEN = 150.00  GROSS AREA = 3000.00  USABLE AREA = 1575.00"));
  EXPECT_TRUE(Shows(1, "WET WIDTH: 20.00  WET AREA: 42.00  AVG DEPTH: 2.10  MAX DEPTH: 3.00"));
  // Four bars side by side have five upright edges.
  constexpr int kBarEdgeColor = 12;
  EXPECT_EQ(Runs(1, kBarEdgeColor, {60, 360, 580, 360}), 5);
  EXPECT_TRUE(Shows(1, "1.000") && Shows(2, "0.625"));
  EXPECT_TRUE(Shows(3, "102.0") && !Shows(4, "102.0"));
}

TEST_F(HabitatGraphs, FunctionKeysSkipWhatTheJobDoesNotUseAndThePlaceIsKept) {
  AddDace();
  project_.Job.Reaches[1].ReachActive = false;
  const std::pair<std::string, GraphViewPosition> cases[] = {{"F2 F6 F10", {2, 2, 1}},
                                                             {"F2 F6 F10", {0, 0, 0}},
                                                             {"F1 F5 F9", {2, 2, 1}},
                                                             {"F3 F7 F11", {0, 0, 0}},
                                                             {"F4 F8 F12", {2, 2, 1}}};
  for (const auto& [keys, position] : cases) {
    Play(CrossSectionWuaPlot, "key " + keys + " Esc");
    EXPECT_EQ(project_.Position, position) << keys;
  }
  project_.Position = {1, 40, 7};
  EXPECT_EQ(StartPosition(project_), (GraphViewPosition{2, 2, 0}));
}

TEST_F(HabitatGraphs, AZoomOutlastsAChangeOfCurveSetButNotOfFlow) {
  Play(CrossSectionWuaPlot,
       "key z\n mouse 200 150 1\n mouse 400 300 1\n mouse 400 300 0\n key F10 F7 Esc");
  const int last = Count(user_->Seen()) - 1;
  EXPECT_FALSE(Shows(last - 1, "24.0"));
  EXPECT_TRUE(Shows(last, "24.0"));
}

TEST_F(HabitatGraphs, TheMapHasEachLineAtItsOwnStationAndTheTotalsOfTheView) {
  AddDace();
  Play(PlanViewGraph, "key v F10 a v F10 Esc");
  EXPECT_TRUE(Shows(0, "6000.00") && Shows(0, "3150.00") && Shows(0, "10500.00") &&
              Shows(0, "52.50"));
  // 360 pixel rows for -7.5 to 307.5.
  constexpr int kSectionColor = 12;
  EXPECT_EQ(Runs(0, kSectionColor, {200, 61, 200, 419}), 3);
  for (const int y : {411, 297, 69}) EXPECT_EQ(Runs(0, kSectionColor, {200, y, 200, y}), 1) << y;
  EXPECT_EQ(Runs(0, SuitabilityClass(0.125), {51, 200, 449, 200}), 2);

  EXPECT_TRUE(Shows(1, "COMBINED SUITABILITY"));
  EXPECT_TRUE(Shows(2, "750.00"));
  EXPECT_TRUE(Shows(3, "COVER SUITABILITY") && Shows(3, "1500.00"));
  EXPECT_TRUE(Shows(4, "VELOCITY SUITABILITY") && Shows(4, "3000.00"));
  EXPECT_TRUE(Shows(5, "COMBINED SUITABILITY") && Shows(5, "3150.00"));
}

TEST_F(HabitatGraphs, TheFeedingStationWeakensASingleVariableToo) {
  project_.Job.Methods.VelocityScanMethod = habitat::VelocityScanMethod::kAtOrAbove;
  project_.Job.Selections[0].SearchDistance = 1;
  project_.Job.Selections[0].Vlim = 0.5;
  // Only the two middle verticals have any current: 16 x 0.625 x 150.
  EXPECT_FLOAT_EQ(RateCells(project_, {1}, SuitabilityView::kDepth).Areas.Usable, 1500);
}

TEST_F(HabitatGraphs, ALongReachIsMappedThroughAWindow) {
  project_ = Canal(12);
  project_.Position.Section = 5;
  Play(PlanViewGraph, "key + Ins Ins Del + + Esc");
  const auto shows_sections = [&](int key, int first, int last) {
    const auto named = [&](int number) { return Shows(key, "XS-" + IntToText(number) + "-"); };
    return named(first) && named(last) && !named(first - 1) && !named(last + 1);
  };
  EXPECT_TRUE(shows_sections(0, 5, 7));
  EXPECT_TRUE(shows_sections(1, 6, 8));
  EXPECT_TRUE(shows_sections(2, 6, 12));
  EXPECT_TRUE(shows_sections(3, 1, 12));
  EXPECT_TRUE(shows_sections(4, 1, 3));
  EXPECT_EQ(project_.Position.Section, 2);
}

TEST_F(HabitatGraphs, SpaceStopsTheMapAndAnyOtherKeyIsAlsoObeyed) {
  Play(PlanViewGraph, "ahead Space\n key Space Esc");
  EXPECT_TRUE(Shows(0, "525.00"));
  EXPECT_TRUE(Shows(1, "3150.00"));
  Play(PlanViewGraph, "ahead F6\n key Esc");
  EXPECT_TRUE(Shows(0, "FLOW = 40.00") && Shows(0, "1800.00"));
}

TEST_F(HabitatGraphs, TheMapNarrowsToTheWetCellsWhereThereAreAny) {
  const auto across = [&] {
    const Range range = MapExtent(LayOutBands(project_, {}, SuitabilityView::kDepth, 0, 0), true).X;
    return std::pair{range.Low, range.High};
  };
  EXPECT_EQ(across(), std::pair(2.0, 22.0));
  project_.Data.Study.Section(1).DirectWsls = {};
  EXPECT_EQ(across(), std::pair(0.0, 24.0));
}

TEST(SuitabilityClass, ABoundBelongsToTheClassBelowItExceptForOne) {
  const std::pair<float, int> cases[] = {{0, 0},     {0.01f, 1}, {0.2f, 1}, {0.8f, 4},
                                         {0.81f, 5}, {1, 6},     {2, 6}};
  for (const auto& [factor, rank] : cases) EXPECT_EQ(SuitabilityClass(factor), rank) << factor;
}

TEST_F(HabitatGraphs, ACrossSectionThatCannotBeDrawnIsNamed) {
  project_.Data.Study.Section(2).DirectWsls = {};
  Play(CrossSectionWuaPlot, "key F6 F2 x");
  EXPECT_TRUE(Shows(2, "XS: XS-2- equals zero"));
  EXPECT_TRUE(Shows(2, "MORLEX"));
  EXPECT_EQ(project_.Position, GraphViewPosition{});

  Play(PlanViewGraph, "key x F6 Esc");
  EXPECT_TRUE(Shows(0, "Calculated WSL for XS: XS-2-"));
  // The dry piece counts for the length but has no area.
  EXPECT_TRUE(Shows(1, "1575.00") && Shows(1, "5250.00") && !Shows(1, "Calculated WSL"));
  EXPECT_EQ(project_.Position, GraphViewPosition{});

  // On a datum 103.5 higher the levels of the first cross-section are -0.5 and -1.5, above its bed
  // at -3.5, and read as none; those of the third lie below its bed.
  habitat::MoveDatum(project_.Data.Study, -103.5f);
  project_.Data.Study.Section(3).DirectWsls = {-4.5f, -5};
  Play(CrossSectionWuaPlot, "key x");
  EXPECT_TRUE(Shows(0, "XS: XS-1- is -0.50, at or below 0"));
  project_.Position.Section = 2;
  Play(CrossSectionWuaPlot, "key x");
  EXPECT_TRUE(Shows(0, "XS: XS-3- equals zero: the WSL of") &&
              Shows(0, "-4.50 lies below the Thalweg"));

  project_ = Canal();
  for (PointRecord& point : project_.Data.Study.Section(1).Points) point.Station = 5;
  Play(CrossSectionWuaPlot, "key x");
  EXPECT_TRUE(Shows(0, "has no dimensions!"));
}

TEST_F(HabitatGraphs, TellWhyTheyCannotDraw) {
  Project no_sets = Canal();
  no_sets.Job.Selections = {};
  Project no_sections = Canal();
  no_sections.Job.Reaches.assign(3, {});
  for (const Project& project : {Project{}, no_sets, no_sections}) {
    project_ = project;
    Play(FlowWuaGraph, "expect There was an error calculating WUAs\n key x");
    Play(CrossSectionWuaPlot, "expect XScount = 0\n key x");
    Play(PlanViewGraph, "expect XScount = 0\n key x");
  }
  project_ = Canal();
  project_.Library.CurveLibraryUnits = Units::kMetric;
  Play(FlowWuaGraph,
       "expect but the Criteria Curve Library in\n expect METRIC units: its curves\n key x");
  EXPECT_FALSE(project_.FlowWuaTable);
  Play(CrossSectionWuaPlot, "expect Cannot graph\n key x");
  Play(PlanViewGraph, "expect Cannot graph\n key x");
  project_ = Canal();
  ui_.GraphicsScreenMode = ScreenMode::kEgaColor;
  Play(CrossSectionWuaPlot, "expect You must have a VGA\n key x");
  Play(PlanViewGraph, "expect You must have a VGA\n key x");
}

}  // namespace
}  // namespace vardune::graphs::vdkhbg
