/*
 * Keeps a window of consecutive sections on a reach, moves it by key codes, and supplies the
 * sections' distances and labels. Start may hold a value beyond either end, because First and Last
 * bring it into range when read. MoveGroup therefore steps from First() rather than from Start, so
 * that overshoot does not pile up.
 */
#include "toolkit/graph/section_group.h"

#include <algorithm>

#include "toolkit/text/numbers.h"
#include "toolkit/text/texts.h"

namespace vardune {
namespace {

constexpr int kLargeGroup = 10;
constexpr int kSmallGroup = 3;

bool SwitchSize(SectionGroup& group, int size) {
  if (group.SectionCount <= size) return false;
  // Must come before Size changes, because First() depends on it. A switch from ten to three thus
  // keeps the same first section.
  group.Start = group.First();
  // The key of the size already in use goes back to showing all sections.
  group.Size = group.Size == size ? 0 : size;
  return true;
}

}  // namespace

int SectionGroup::First() const {
  // With 25 sections in groups of ten, a Start of 25 gives 16, so the last group is 16 to 25 and
  // still full.
  return Size == 0 ? 1 : std::max(1, std::min(Start, SectionCount - Size + 1));
}

int SectionGroup::Last() const {
  return Size == 0 ? SectionCount : std::min(SectionCount, First() + Size - 1);
}

SectionGroup FirstGroup(int section_count) {
  return {section_count, section_count > kLargeGroup ? kLargeGroup : 0};
}

bool MoveGroup(SectionGroup& group, KeyCode code) {
  if (code == key::kIns) return SwitchSize(group, kLargeGroup);
  if (code == key::kDel) return SwitchSize(group, kSmallGroup);
  if (group.Size == 0) return false;
  switch (code) {
    case key::kPgUp:
      group.Start = group.First() + 1;
      return true;
    case key::kPgDn:
      group.Start = group.First() - 1;
      return true;
    case key::kCtrlPgUp:
      group.Start = group.SectionCount;
      return true;
    case key::kCtrlPgDn:
      group.Start = 1;
      return true;
    default:
      return false;
  }
}

KeyLine GroupKeys(int section_count) {
  if (section_count <= kSmallGroup) return {};
  const KeyLine keys{"<DEL>show3  <PgUp/Dn>Up/Dn Group <CTRL-PgUp/Dn>1st/Last Group",
                     " DEL         PgUp/Dn              CTRL-PgUp/Dn"};
  return section_count > kLargeGroup ? KeyLine{"<INS>show10  ", " INS"} + keys : keys;
}

std::vector<float> SectionDistances(std::span<const CrossSectionRecord> sections) {
  std::vector<float> distances;
  float distance = 0;
  for (const CrossSectionRecord& section : sections) {
    // Added before it is stored, so a section's own distance is included: 0, 50, 30 gives 0, 50,
    // 80.
    distance += section.UpstreamDistance;
    distances.push_back(distance);
  }
  return distances;
}

std::string SectionLabel(const Study& study, int section_number, SectionLabels labels) {
  if (labels == SectionLabels::kNone) return "";
  if (labels == SectionLabels::kNumbers) return IntToText(section_number);
  return TrimText(study.Section(section_number).SectionName);
}

}  // namespace vardune
