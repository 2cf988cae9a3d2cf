/*
 * Checks the two views of the reach at three levels: the view state that keys change, the picture
 * drawn from such a state, and the whole program as it is started from another one. State and
 * drawing are separate, so key tests need no screen, while picture tests adjust an opening view
 * and then count pixels of a colour or look for text. The opening view is made from the study, so
 * the study has to be complete before it.
 */
#include "import/vdk3d/reach_view.h"

#include <gmock/gmock.h>

#include "import/vdk3d/reach_picture.h"
#include "support/pictures.h"
#include "support/program_run.h"
#include "support/sample.h"
#include "support/scripted_user.h"

namespace vardune::import {
namespace {

using testing::FieldsAre;

// Identical sections 10 apart, with water 1 deep in the middle and a velocity at the lowest point
// alone. A count of 0 gives a study without sections.
Study Reach(int count) {
  const CrossSectionRecord vee{.SectionName = "VEE",
                               .Points = {{0, 102}, {10, 100, 0, {2}}, {20, 102}},
                               .CalStage = {101},
                               .UpstreamDistance = 10};
  return {.Sections = std::vector(count, vee)};
}

// The first and the last cross-section in view, and the pitch.
std::tuple<int, int, int> After(ViewKind kind, int count, const std::vector<KeyCode>& keys) {
  // Sends the keys one by one to the opening view and reports the state they leave, without
  // drawing anything.
  const Study study = Reach(count);
  ViewState view = OpeningView(study, kind);
  for (const KeyCode code : keys) OnViewKey(study, view, code);
  return {ShownGroup(view).First(), ShownGroup(view).Last(), view.Viewpoint.Pitch};
}

TEST(ReachView, KeysChooseTheGroupAndThePitch) {
  using namespace key;
  using enum ViewKind;
  // The group holds ten sections and stops at the last one, so three kPgUp among twelve still
  // leave 3 to 12.
  EXPECT_THAT(After(kRotatable, 12, {kPgUp, kPgUp, kPgUp, 'S', kDown}), FieldsAre(3, 12, 25));
  // Twenty presses would go far beyond the limit; the pitch stops at 85.
  EXPECT_THAT(After(kRotatable, 3, std::vector(20, kUp)), FieldsAre(1, 3, 85));
  EXPECT_THAT(After(kStepped, 12, {kPgUp, 'S', kPgUp, kUp}), FieldsAre(3, 3, 0));
  EXPECT_THAT(After(kStepped, 12, {kUp, 'S', kCtrlPgUp, 'S'}), FieldsAre(3, 12, 35));
  EXPECT_THAT(After(kStepped, 6, {'S', kPgUp, kIns, kDel}), FieldsAre(2, 4, 30));
  // In the stepped view, lowering the pitch to 0 leaves a single cross-section. Two 'S' after that
  // bring the group of three back, at a pitch of 15.
  EXPECT_THAT(After(kStepped, 3, {kDown, kDown}), FieldsAre(1, 1, 0));
  EXPECT_THAT(After(kStepped, 3, {kDown, kDown, 'S', 'S'}), FieldsAre(1, 3, 15));
  EXPECT_THAT(After(kStepped, 3, {'S', kPgUp, 'S', kDown, kDown}), FieldsAre(2, 2, 0));
}

TEST(ReachView, ADrySectionHasNoEdgesToJoinOrLabel) {
  const ScriptedUser user;
  Study study = Reach(2);
  study.Sections[1].SectionName = "DRY";
  // The stage lies below the lowest point at 100, so this section has points but no water. The
  // next one has no points at all.
  study.Sections[1].CalStage = {99};
  study.Sections.push_back({.SectionName = "NO POINTS"});
  ViewState view = OpeningView(study, ViewKind::kRotatable);
  view.Banks = false;
  ASSERT_TRUE(
      DrawReachPicture(BeginGraphPage({.GraphicsScreenMode = ScreenMode::kVgaColor}), study, view));
  EXPECT_TRUE(PictureHolds("VEE"));
  EXPECT_FALSE(PictureHolds("DRY"));
  // All the water is the first section's one vertical, in the middle of the picture.
  EXPECT_GT(CountPixels(1), 0);
  // The strip holds as many pixels of colour 1 as the whole picture, so there is none outside it:
  // no water is drawn for the dry section or towards it.
  EXPECT_EQ(CountPixels(1, {318, 0, 321, 479}), CountPixels(1));
}

TEST(ReachView, TheSteppedViewShowsItsVelocitiesWithoutDetails) {
  const ScriptedUser user;
  const Study study = Reach(2);
  ViewState view = OpeningView(study, ViewKind::kStepped);
  // With the details off the bars must still be drawn, since the velocities are not one of them.
  view.Details = false;
  ASSERT_TRUE(
      DrawReachPicture(BeginGraphPage({.GraphicsScreenMode = ScreenMode::kVgaColor}), study, view));
  // The thalweg's velocity of 2, in the colour of set 1.
  EXPECT_GT(CountPixels(1), 0);
}

TEST(ReachView, NoVelocityBarIsCutOff) {
  const ScriptedUser user;
  // Four metres wide, half a metre deep and 2.5 m/sec fast: the bar is five times the depth.
  const Study study{
      .Sections = {{.Points = {{0, 100}, {2, 99.5F, 0, {2.5F}}, {4, 100}}, .CalStage = {100}}}};
  const ViewState view = OpeningView(study, ViewKind::kStepped);
  ASSERT_TRUE(
      DrawReachPicture(BeginGraphPage({.GraphicsScreenMode = ScreenMode::kVgaColor}), study, view));
  // Shows first that a bar is there at all; without it, the empty strip below would prove nothing.
  EXPECT_GT(CountPixels(1), 0);
  // Rows 20 to 24 over nearly the full width stay free of the bar's colour, so the scale has left
  // room for a bar much longer than the water is deep.
  EXPECT_EQ(CountPixels(1, {32, 20, 607, 24}), 0);
}

TEST(ReachView, SaysWhyThereIsNothingToShow) {
  Study flat = Reach(1);
  // A single point has no width, so the section is refused by name. The study without sections has
  // no name to give, and its message is matched by its ending.
  flat.Sections[0].Points.resize(1);
  const struct {
    // Qualified because the member bears the name of its own type.
    vardune::Study Study;
    ViewKind Kind;
    ScreenMode Mode;
    std::string Message;
  } cases[] = {
      {Reach(1), ViewKind::kRotatable, ScreenMode::kVgaColor, "You only have ONE cross-section."},
      {flat, ViewKind::kStepped, ScreenMode::kVgaColor, "Cross-Section: VEE has no dimensions!"},
      {Reach(0), ViewKind::kStepped, ScreenMode::kVgaColor, "has no dimensions!"},
      {Reach(2), ViewKind::kRotatable, ScreenMode::kText, "You must have a color EGA or VGA"},
  };
  for (const auto& [study, kind, mode, message] : cases) {
    // The key after the message must end the view. If the view stayed open or never showed the
    // text, the script would not be used up.
    ScriptedUser user("expect " + message + "\n key Space");
    Ui ui{.GraphicsScreenMode = mode};
    ShowReachView(ui, study, kind);
    EXPECT_TRUE(user.IsDone());
  }
}

TEST(Vdk3d, ShowsTheViewThatTanbrikAsksForAndGoesBackToItsMenu) {
  ScratchDrive drive;
  CopySample(drive);
  const std::string before = drive.Read("SAMPLE.VDK");
  HandOver(drive);
  // The same key is tried in both views: Left turns the rotatable one and changes its picture, but
  // leaves the stepped one as it was. Looking at the reach must not change the study file either.
  ASSERT_TRUE(RunProgram(drive, "tanbrik", R"(
      key Alt-D P 3
      picture rotatable.png
      key Left
      picture rotated.png
      key H Space Q
      expect Velocity histogram
      key Enter V
      picture stepped.png
      key Left
      picture still.png
      key Esc
      expect Velocity histogram)")
                  .IsWaiting());
  EXPECT_NE(drive.Read("rotatable.png"), drive.Read("rotated.png"));
  EXPECT_EQ(drive.Read("stepped.png"), drive.Read("still.png"));
  EXPECT_EQ(drive.Read("SAMPLE.VDK"), before);
}

}  // namespace
}  // namespace vardune::import
