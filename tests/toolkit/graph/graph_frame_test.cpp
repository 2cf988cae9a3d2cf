/*
 * Checks the parts that graphs are built from, and then the loop that runs a whole graph. The
 * early tests work on ranges, ticks and axes as plain values or on a page begun for the test, and
 * judge the picture by its pixels and texts. Tests that need input put a ScriptedUser in place
 * before they begin the page, since its constructor goes back to text mode. The Frame tests record
 * each drawing as a letter, so that one string shows when the graph was drawn on screen and when
 * it was printed.
 */
#include "toolkit/graph/graph_frame.h"

#include <gmock/gmock.h>

#include <cmath>
#include <filesystem>

#include "support/pictures.h"
#include "support/scratch_drive.h"
#include "support/scripted_user.h"

namespace vardune {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

Ui Screen(ScreenMode mode = ScreenMode::kVgaColor, ColorScheme scheme = ColorScheme::kColor) {
  return {.Scheme = scheme, .GraphicsScreenMode = mode, .MousePresent = true};
}

TEST(Ranges, StartFromTheFirstValueAndAreNeverEmpty) {
  Range range;
  EXPECT_THAT(Opened(range), FieldsAre(0, 1));
  // The value that is not a number and the infinite one are passed over, so only 120000 counts,
  // and opening it gives 1 to either side.
  for (double value : {120000.0, std::nan(""), HUGE_VAL}) range.Include(value);
  EXPECT_THAT(Opened(range), FieldsAre(119999, 120001));
  // Adding 1 to 1e30 is lost in a double, so the opening has to grow with the value.
  EXPECT_TRUE(Opened({1e30, 1e30}).HasSpan());
  // A fortieth of the span, 40 / 40 = 1, is added at each end.
  EXPECT_THAT(Padded({0, 40}, 40), FieldsAre(-1, 41));
}

TEST(Ticks, AreCountedSoTheLastOneIsNeverLost) {
  // Seven steps have eight ticks. The ends are floats and a tenth is not exact in binary, so
  // stepping until the end is passed could miss 100.8.
  const std::vector<Tick> ticks = EvenTicks({100.1F, 100.8F}, 7, "###.#");
  ASSERT_EQ(ticks.size(), 8);
  EXPECT_EQ(ticks.back().Label, "100.8");
  // A step of 0 would never reach the end, so it gives a single tick.
  EXPECT_EQ(SteppedTicks({5, 5}, 0, "#").size(), 1);
  // A number too wide for its mask is written out in full, not cut.
  EXPECT_EQ(GraphNumber(123456, "##.#"), "123456");
  EXPECT_EQ(GraphNumber(100, MaskForSize(100)), "100.00");
  EXPECT_EQ(GraphNumber(501, MaskForSize(501, {500, 50, 10})), "501");
}

TEST(Axes, SkipLabelsThatCollideAndMakeRoomForLongOnes) {
  const GraphPage page = BeginGraphPage(Screen());
  // The three ticks lie so close that their labels collide. Two label rows have room for ONE and
  // TWO, and SIX is left out.
  Axis bottom{"FLOW", {0, 100}, {{50, "ONE"}, {51, "TWO"}, {52, "SIX"}}};
  bottom.LabelRows = 2;
  const Plot plot = DrawPlotFrame(CurveArea(page), bottom, {"Y", {0, 1}, {{0.5, "123456789.25"}}});
  EXPECT_TRUE(PictureHolds("ONE") && PictureHolds("TWO") && PictureHolds("123456789.25"));
  EXPECT_FALSE(PictureHolds("SIX"));
  // The side label has 12 characters, so the plot must begin to the right of 12 x 7 + 8 = 92
  // pixels.
  EXPECT_GT(plot.Area.Left, 12 * 7 + 8);
}

TEST(Axes, SetALongSideTitleCloserToKeepItBesideThePlot) {
  const GraphPage page = BeginGraphPage(Screen(ScreenMode::kEgaColor));
  const Plot plot = DrawPlotFrame(CurveArea(page), {}, {"WEIGHTED USABLE AREA PER 1000", {0, 1}});
  const PixelBox& area = plot.Area;
  // The title stands in the ten leftmost columns. Its ink must lie between the top and the bottom
  // of the plot, with none above or below.
  EXPECT_GT(CountPixels(ink::kGray, {0, area.Top, 9, area.Bottom}), 0);
  EXPECT_EQ(CountPixels(ink::kGray, {0, 0, 9, area.Top - 1}), 0);
  EXPECT_EQ(CountPixels(ink::kGray, {0, area.Bottom + 1, 9, page.Bottom}), 0);
}

TEST(Plot, ClipsCurvesAndBreaksThemAtGaps) {
  BeginGraphPage(Screen());
  const Plot plot{{100, 100, 200, 200}, {{0, 100}, {0, 100}}};
  // One unit is one pixel here. The pieces are clipped to 100 to 110 and 190 to 200, 11 pixels
  // each, and the gap keeps them from being joined.
  PlotCurve(plot, Curve{{-1e30, 50}, {10, 50}, kGap, {90, 50}, {1e30, 50}}, {2});
  EXPECT_EQ(CountPixels(2), 22);
  EXPECT_EQ(CountPixels(2, {111, 0, 189, 479}), 0);
}

TEST(Plot, LabelsMoveAlongTheirCurveAndStayInside) {
  BeginGraphPage(Screen());
  Plot plot{{100, 100, 200, 200}, {{0, 1}, {0, 1}}};
  const Curve curve{{1, 1}, {0, 0}};
  EXPECT_TRUE(LabelCurve(plot, "FIRST", curve, 2));
  // The first label has taken the start of the curve, so the second has to move along it. A label
  // for a single point cannot move, and the third is refused.
  EXPECT_TRUE(LabelCurve(plot, "SECOND", curve, 2));
  EXPECT_FALSE(LabelPoint(plot, "THIRD", curve[0], 2));
  EXPECT_TRUE(PictureHolds("FIRST") && PictureHolds("SECOND"));
  // Equal counts inside the plot and on the whole picture mean that no label sticks out.
  EXPECT_EQ(CountPixels(2, plot.Area), CountPixels(2));
}

TEST(Sections, WaterLinesRunFromEdgeToEdgeOfEachChannel) {
  const Curve bed{{0, 102}, {10, 100}, {20, 102}, {30, 100}};
  // The bed falls through 101 at 5, rises through it at 15 and falls again at 25. The last channel
  // is still under water where the points end, so its stretch ends at 30.
  EXPECT_THAT(WetStretches(bed, 101), ElementsAre(FieldsAre(5, 15), FieldsAre(25, 30)));
  EXPECT_THAT(WetStretches(bed, 103), ElementsAre(FieldsAre(0, 30)));
  // Water that just touches the lowest points wets nothing.
  EXPECT_THAT(WetStretches(bed, 100), ElementsAre());
  // A left bank that overhangs: its face meets 103 at 4 2/3, and the bed runs back under it to 3
  // before it falls to the thalweg; the right bank meets 103 at 6 + 2 * 3 / 5 = 7.2. The ledge
  // between 3 and 4 2/3 is bank, not water.
  const Curve overhang{{0, 105}, {4, 105}, {5, 102}, {3, 101}, {6, 100}, {8, 105}};
  const std::vector<Range> wet = WetStretches(overhang, 103);
  ASSERT_EQ(wet.size(), 1U);
  EXPECT_NEAR(wet[0].Low, 4 + 2.0 / 3, 1e-9);
  EXPECT_NEAR(wet[0].High, 7.2, 1e-9);
}

// A level at or below the bed is no water: a cross over the thalweg, nothing across the banks.
TEST(Sections, ALevelThatWetsNothingIsMarkedNotDrawnAcross) {
  const Curve bed{{0, 102}, {10, 100}, {20, 102}};
  for (const double level : {100.0, 99.0}) {
    SCOPED_TRACE(level);
    BeginGraphPage(Screen());
    Plot plot{{100, 100, 300, 300}, {{0, 20}, {98, 102}}};
    PlotWaterLine(plot, bed, level, {3});
    LabelWaterLine(plot, "SZF", bed, level, 3);
    const int y = ToPixel(plot, {0, level}).Y;
    // The thalweg at 10 of 20 lies at pixel 200, so the cross is looked for within 10 pixels of
    // it, and the left bank must stay empty.
    EXPECT_GT(CountPixels(3, {190, y - 4, 210, y + 4}), 0);
    EXPECT_EQ(CountPixels(3, {100, y - 4, 180, y + 4}), 0);
    EXPECT_EQ(PictureHolds("SZF BELOW BED"), level < 100);
  }
  // Where it wets a channel it is drawn from edge to edge and no further.
  BeginGraphPage(Screen());
  const Plot plot{{100, 100, 300, 300}, {{0, 20}, {98, 102}}};
  PlotWaterLine(plot, bed, 101, {3});
  const int y = ToPixel(plot, {0, 101}).Y;
  // The channel reaches from 5 to 15, pixels 150 to 250. Both ends are drawn, hence the 1 added.
  EXPECT_EQ(CountPixels(3, {100, y, 300, y}),
            ToPixel(plot, {15, 0}).X - ToPixel(plot, {5, 0}).X + 1);
}

TEST(Sections, AGroupStaysFullAtBothEndsOfTheReach) {
  SectionGroup group = FirstGroup(12);
  // PgDn moves towards the first section and PgUp towards the last, and at an end the group stays
  // as it is. Del changes the size from ten to three, keeping the first section at 2, and then to
  // all twelve, which pulls the first back to 1.
  const std::tuple<KeyCode, int, int> steps[] = {
      {key::kPgDn, 1, 10}, {key::kCtrlPgUp, 3, 12}, {key::kPgUp, 3, 12}, {key::kPgDn, 2, 11},
      {key::kDel, 2, 4},   {key::kDel, 1, 12},      {key::kPgUp, 1, 12}};
  for (const auto& [code, first, last] : steps) {
    MoveGroup(group, code);
    EXPECT_EQ(std::pair(group.First(), group.Last()), std::pair(first, last));
  }
  SectionGroup short_reach = FirstGroup(3);
  // Three sections are already all there are, so another size changes nothing and the answer is
  // false.
  EXPECT_FALSE(MoveGroup(short_reach, key::kDel));
}

TEST(Stepping, GoesRoundTheEndsBothWays) {
  EXPECT_EQ(NextNumber(3, 3), 1);
  EXPECT_EQ(NextNumber(1, 3), 2);
  EXPECT_EQ(PreviousNumber(1, 3), 3);
  EXPECT_EQ(PreviousNumber(1, 1), 1);
  // The arguments are the value, the step, and the lowest and highest number allowed.
  EXPECT_EQ(Wrapped(0, -1, 0, 4), 4);
  EXPECT_EQ(Wrapped(-1, 1, -1, 10), 0);
  EXPECT_EQ(Wrapped(0, 1, 0, -1), 0);  // Nothing to step through.
  const std::vector<int> active = {2, 5, 9};
  // Steps go by place in the list, not by number: from 9, the last, forward to 2. An empty list
  // leaves the number alone.
  EXPECT_EQ(StepAmong(active, 9, 1), 2);
  EXPECT_EQ(StepAmong(active, 2, -1), 9);
  EXPECT_EQ(StepAmong(active, 5, 1), 9);
  EXPECT_EQ(StepAmong({}, 4, 1), 4);
}

TEST(Page, EverySeriesKeyLineAndQuestionShowsOnEveryDisplay) {
  for (int mode = 9; mode <= 12; ++mode) {
    for (int scheme = 0; scheme <= 2; ++scheme) {
      SCOPED_TRACE(testing::Message() << "mode " << mode << ", scheme " << scheme);
      // This must come before the page is begun, because it sets text mode and would wipe out the
      // graph.
      ScriptedUser user("key N N");
      const Ui ui = Screen(ScreenMode(mode), ColorScheme(scheme));
      const GraphPage page = BeginGraphPage(ui);
      const Plot plot = DrawPlotFrame(CurveArea(page), {}, {});
      const auto& palette = TheDisplay().Palette;
      for (int color = 1; color <= 15; ++color) {
        PlotHorizontal(plot, 0.5, {color});
        // Compares shades, not colour numbers, since two numbers may share a shade and a line in
        // the background's shade could not be seen.
        EXPECT_NE(palette[PixelAt(ToPixel(plot, {0.5, 0.5}))], palette[0]) << color;
      }
      DrawKeyLines(page, std::vector<KeyLine>{{"< >uit", " Q"}});
      EXPECT_TRUE(PictureHolds(">uit") && PictureHolds("Q"));
      EXPECT_EQ(AskSaveChangesOnGraph(ui), Answer::kNo);
      EXPECT_TRUE(PictureHolds("Let's be sure"));
    }
  }
}

// Compares each pair of the first six, as two curves in one shade could not be told apart.
TEST(Page, TheFirstSixSeriesHaveShadesOfTheirOwnInColour) {
  for (const ScreenMode mode : {ScreenMode::kEgaColor, ScreenMode::kVgaColor}) {
    BeginGraphPage(Screen(mode));
    const auto& palette = TheDisplay().Palette;
    for (int first = 1; first <= 6; ++first) {
      for (int second = first + 1; second <= 6; ++second) {
        EXPECT_NE(palette[first], palette[second]) << first << " and " << second;
      }
    }
  }
}

TEST(Boxes, AreCentredAndStayOnTheScreen) {
  BeginGraphPage(Screen(ScreenMode::kEgaColor));
  GraphicsTextBox("x", {});
  EXPECT_EQ(CountPixels(ink::kGray), 0);
  GraphicsTextBox(std::string(40, 'x'), {.Y = 340});
  // Forty characters of 8 pixels take 320, so the text starts at (640 - 320) / 2 = 160 and the
  // frame 8 further left, at 152. All 22 pixels of that edge show, so a box asked for at 340 of
  // 350 rows has moved up.
  EXPECT_EQ(CountPixels(ink::kGray, {152, 0, 152, 349}), 22);
  EXPECT_EQ(CountPixels(ink::kGray, {0, 0, 151, 349}), 0);
}

TEST(Boxes, ANumberTakesOneSignAndOnePoint) {
  ScriptedUser user("key Left Backspace\n type -1-.5.x\n key Enter 7 Esc");
  BeginGraphPage(Screen());
  // Of the typed -1-.5.x, the second minus, the second point and the x are refused, which leaves
  // -1.5.
  EXPECT_EQ(EditGraphNumber({"Y: "}, "12"), "-1.5");
  // The second edit is given up with Esc after a 7, and that yields no value at all, not the old
  // one.
  EXPECT_EQ(EditGraphNumber({"Y: "}, "12"), std::nullopt);
}

TEST(Zoom, GivesTheSameBoxEitherWayRoundAndRefusesAClick) {
  const Plot plot{{100, 100, 200, 200}, {{0, 100}, {0, 10}}};
  // The first drag ends far outside at 900 and is held at 199, just inside the right edge, so both
  // give 20 to 99. Rows count downwards: 150 is 5 and 180 is 2.
  for (const char* drag : {"mouse 120 150 1\n mouse 130 160 1\n mouse 900 180 0",
                           "mouse 199 180 1\n mouse 120 150 0"}) {
    ScriptedUser user(drag);
    BeginGraphPage(Screen());
    EXPECT_THAT(DragZoomBox(plot).value(), FieldsAre(FieldsAre(20, 99), FieldsAre(2, 5)));
    EXPECT_EQ(CountPixels(ink::kBlack, plot.Area), 0);
  }
  // The first attempt is a click that does not move and the second is broken off with Esc. Neither
  // gives a box, and together they sound one tone.
  ScriptedUser user("mouse 120 150 1\n mouse 120 150 0\n mouse 120 150 1\n key Esc");
  EXPECT_FALSE(DragZoomBox(plot));
  EXPECT_FALSE(DragZoomBox(plot));
  EXPECT_THAT(user.Tones(), ElementsAre(FieldsAre(300, 2)));
}

class Frame : public testing::Test {
 protected:
  void Run() {
    RunGraph(ui_, {.Draw =
                       [this](const GraphPage& page) {
                         pages_ += page.Printing ? 'P' : 'S';
                         return true;
                       },
                   .KeyLines =
                       [] {
                         // Letters reach OnKey as capitals, so the w in a script matches the W
                         // here.
                         return std::vector<KeyLine>{{"< >ater", " W"}};
                       },
                   .OnKey = [](KeyCode code) { return RedrawIf(code == 'W'); },
                   .HelpTopic = 3});
  }

  // Printing writes to C:\PRINTER, which this drive keeps inside the test's own folder.
  ScratchDrive drive_;
  Ui ui_ = Screen();
  std::string pages_;
};

TEST_F(Frame, RedrawsAfterItsOwnKeysAndHelpOnly) {
  ScriptedUser user("key x w h Space p Esc q");
  ui_.ShowGraphHelp = [](int topic) { return GraphHelpBox("Topic " + std::to_string(topic)); };
  Run();
  // The four drawings are the first one and those after w, after the help box and after the print
  // question given up with Esc. The x draws nothing.
  EXPECT_EQ(pages_, "SSSS");
  EXPECT_TRUE(PictureHolds("Topic 3", user.Seen().at(3)));
  EXPECT_FALSE(drive_.Has("PRINTER"));
}

TEST_F(Frame, PrintsAPageWithoutBackgroundOrKeyLines) {
  ScriptedUser user("key p l p Esc");
  Run();
  EXPECT_EQ(pages_, "SPS");
  // The graph draws nothing, so a correct page has 480 rows of 80 zero bytes, 640 pixels at 8 to a
  // byte. A printed background or key line would set bits in them.
  std::string blank_page = "      \033*t100R\033*r1A";
  for (int row = 0; row < 480; ++row) blank_page += "\033*b80W" + std::string(80, '\0');
  std::vector<std::string> jobs;
  for (const auto& file : std::filesystem::directory_iterator(drive_.Root() / "PRINTER")) {
    jobs.push_back(drive_.Read("PRINTER/" + file.path().filename().string()));
  }
  // Other files may lie beside the print job, such as the PNG named below, so exactly one of them
  // must match the page.
  EXPECT_EQ(std::ranges::count(jobs, blank_page + "\033*rB\r\n\f"), 1);
  // The graph drawn again says where the page went, and the next key (Esc) still does its work.
  EXPECT_TRUE(PictureHolds("Printed to C:\\PRINTER\\0001.PRN", user.Seen().at(3)));
  EXPECT_TRUE(PictureHolds("0001.PNG.", user.Seen().at(3)));
  EXPECT_TRUE(user.IsDone());
}

TEST_F(Frame, APrinterThatIsNotReadyCanBeGivenUpOrForced) {
  // A file of this name keeps the folder from being made, so the printer counts as not ready. The
  // script gives up the first attempt with Esc and forces the second with Ctrl-P, and the last Esc
  // leaves the graph.
  drive_.Write("PRINTER", "a file in the folder's place");
  ScriptedUser user("key p d x Esc p d Ctrl-P Esc");
  Run();
  EXPECT_TRUE(user.IsDone());
  EXPECT_THAT(user.Tones(), ElementsAre(FieldsAre(400, 1), FieldsAre(200, 2)));
}

}  // namespace
}  // namespace vardune
