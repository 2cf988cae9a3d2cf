/*
 * Holds the rules by which keys change the view. OnViewKey tries the set digits, then the keys
 * with a fixed meaning, then the ratio keys, and last the group keys, and tells the caller whether
 * to redraw. Single mode ties several functions together: it keeps a group of its own, forces the
 * pitch to 0 and remembers the earlier pitch. ShownGroup decides which sections are in view from
 * that state.
 */
#include "import/vdk3d/view_state.h"

#include <algorithm>
#include <utility>

#include "toolkit/text/texts.h"

namespace vardune::import {
namespace {

constexpr int kAngleStep = 5;
constexpr int kSteppedPitchDrop = 15;
constexpr int kSteepestPitch = 85;
constexpr int kWidestRotation = 90;

// Asks for a redraw even if the value stays the same, as when an angle is already at its limit.
// Both arguments must have the same type, or Value cannot be deduced.
template <typename Value>
Reaction Change(Value& setting, Value value) {
  setting = value;
  return Reaction::kRedraw;
}

Reaction Rotate(ViewState& view, int degrees) {
  if (view.IsStepped()) return Reaction::kIgnore;
  int& rotation = view.Viewpoint.Rotation;
  return Change(rotation, std::clamp(rotation + degrees, -kWidestRotation, kWidestRotation));
}

Reaction Tilt(ViewState& view, int degrees) {
  // Single mode depends on pitch 0, so tilting waits until it is left.
  if (view.Single) return Reaction::kIgnore;
  int& pitch = view.Viewpoint.Pitch;
  return Change(pitch, std::clamp(pitch + degrees, 0, kSteepestPitch));
}

// Head-on, the bars of several cross-sections would hide one another.
void LeaveHeadOnView(ViewState& view) {
  // Read before the reset below. The group then starts at the section that was shown alone.
  if (view.Single) view.Group.Start = view.Single->First();
  view.Single.reset();
  int& pitch = view.Viewpoint.Pitch;
  // Also reached without single mode, after a resize at pitch 0. A saved pitch of 0 would leave
  // the view head-on, so 15 degrees takes its place.
  if (pitch == 0) pitch = view.SavedPitch != 0 ? view.SavedPitch : kSteppedPitchDrop;
}

Reaction ToggleSingle(ViewState& view) {
  if (!view.IsStepped()) return Reaction::kIgnore;
  if (view.Single) {
    LeaveHeadOnView(view);
  } else {
    view.Single =
        SectionGroup{.SectionCount = Count(view.Sections), .Size = 1, .Start = view.Group.First()};
    // Saves the old pitch and sets 0 in one step. Entering from pitch 0 saves 0, which
    // LeaveHeadOnView allows for.
    view.SavedPitch = std::exchange(view.Viewpoint.Pitch, 0);
  }
  return Reaction::kRedraw;
}

Reaction ToggleSpacing(const Study& study, ViewState& view) {
  const ViewKind kind = view.Viewpoint.Kind;
  Cycle(view.Spacing, Spacing::kEqual);
  // Spacing changes only the positions. The same sections are kept in the same order, so the
  // groups stay valid.
  view.Sections = PlaceSections(study, kind, view.Spacing);
  // The rotatable view fits its ratio anew, which discards one set by key. The stepped view keeps
  // the user's ratio.
  if (!view.IsStepped())
    view.Viewpoint.DistanceRatio = FittingDistanceRatio(study, view.Sections, kind);
  return Reaction::kRedraw;
}

Reaction OnGroupKey(ViewState& view, KeyCode code) {
  const bool resizes = code == key::kIns || code == key::kDel;
  // Both branches are lvalues, so MoveGroup changes the chosen group itself and not a copy. Ins
  // and Del go to the ordinary group even in single mode.
  if (!MoveGroup(view.Single && !resizes ? *view.Single : view.Group, code))
    return Reaction::kIgnore;
  // Comes after the resize, and moves the resized group to the section that was shown alone.
  if (resizes && view.IsStepped()) LeaveHeadOnView(view);
  return Reaction::kRedraw;
}

Reaction OnRatioKey(Viewpoint& viewpoint, KeyCode code) {
  float& distance = viewpoint.DistanceRatio;
  float& width = viewpoint.WidthRatio;
  if (code == '+' || code == '=' || code == 'N')
    return Change(distance, LargerDistanceRatio(distance));
  if (code == '-' || code == 'J')
    return Change(distance, SmallerDistanceRatio(distance, viewpoint.Kind));
  if (code == 'X') return Change(width, LargerWidthRatio(width));
  if (code == 'Y') return Change(width, SmallerWidthRatio(width));
  return Reaction::kIgnore;
}

}  // namespace

ViewState OpeningView(const Study& study, ViewKind kind) {
  ViewState view{.Viewpoint = {.Kind = kind},
                 .Sections = PlaceSections(study, kind, Spacing::kSurveyed)};
  // Needs the placed sections, and the group below needs their count, so the order of these lines
  // matters.
  view.Viewpoint.DistanceRatio = FittingDistanceRatio(study, view.Sections, kind);
  view.Group = FirstGroup(Count(view.Sections));
  if (view.IsStepped()) view.Labels = SectionLabels::kNumbers;
  return view;
}

SectionGroup ShownGroup(const ViewState& view) {
  if (view.Single) return *view.Single;
  // A reach too short to have groups is seen head-on as one cross-section: the one that single
  // mode last showed.
  const int count = view.Group.SectionCount;
  if (view.IsStepped() && view.Viewpoint.Pitch == 0 && count <= 3)
    return {.SectionCount = count, .Size = 1, .Start = view.Group.Start};
  return view.Group;
}

Reaction OnViewKey(const Study& study, ViewState& view, KeyCode code) {
  // The digit's distance from '0' is the set number: '3' selects set 3.
  if (code >= '1' && code <= '0' + kSetCount) return Change(view.Viewpoint.SetNumber, code - '0');
  switch (code) {
    case key::kLeft:
      return Rotate(view, -kAngleStep);
    case key::kRight:
      return Rotate(view, kAngleStep);
    case key::kUp:
      return Tilt(view, kAngleStep);
    case key::kDown:
      // From 30 degrees two presses bring the stepped view down to 0, while each press up adds
      // only 5.
      return Tilt(view, view.IsStepped() ? -kSteppedPitchDrop : -kAngleStep);
    case 'S':
      return ToggleSingle(view);
    case '*':
      return ToggleSpacing(study, view);
    case 'L':
      return Cycle(view.Labels, SectionLabels::kNames);
    case 'B':
      return Toggle(view.Banks);
    case 'D':
      return Toggle(view.Details);
    default:
      // A key that is no ratio key comes back as ignored and is then offered to the groups.
      return OnRatioKey(view.Viewpoint, code) == Reaction::kRedraw ? Reaction::kRedraw
                                                                   : OnGroupKey(view, code);
  }
}

// 18h to 1Bh are the arrows up, down, right and left.
std::vector<KeyLine> ViewKeyLines(const ViewState& view) {
  // In each pair the second string holds the key characters that fall into the blanks between <
  // and > in the first. The columns must stay aligned, so a change in the wording of one means
  // moving the characters in the other.
  const KeyLine groups = GroupKeys(view.Group.SectionCount);
  if (view.IsStepped()) {
    return {{"<  >Up/Down Pitch   <  to  >CalStage   < >abels   < >equi-distant  < >ingleXS",
             " \x18\x19                  1    5             L          *                S"},
            {"<  >Dist(z)Ratio  <  >X/Y Ratio  < >etails  < >anks < >rint  < >uit  < >elp",
             " +-                XY             D          B       P        Q       H"},
            groups};
  }
  return {
      {"<  >Left/Right Rotation   <  >Up/Down Pitch   <  to  >CalStage   < >abels  < >Equal Dist.",
       " \x1B\x1A                        \x18\x19                  1    5             L         *"},
      {"<  >Dist.(z) Ratio  <  >X/Y Ratio  < >etails  < >anks < >rint  < >uit  < >elp",
       " +-                  XY             D          B       P        Q       H"},
      groups};
}

}  // namespace vardune::import
