// Which cross-sections of a long reach are in view, and how they are labelled.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "toolkit/data/study.h"
#include "toolkit/graph/page.h"

namespace vardune {

struct SectionGroup {
  int SectionCount = 0;
  int Size = 0;   // 10, 3 or 1; 0 shows all.
  int Start = 1;  // Moved back as needed to show a full group.

  // Section numbers.
  int First() const;
  int Last() const;
};

// The first ten of a reach of more than ten, else all.
SectionGroup FirstGroup(int section_count);

// Ins and Del switch groups of ten and of three where the reach is longer than that. In a group,
// PgUp and PgDn move one section upstream and downstream, and with Ctrl to the last and the first
// group. False for any other key, and for these when they do not apply.
bool MoveGroup(SectionGroup& group, KeyCode code);

// The line that names those of these keys that apply; empty for three sections or fewer.
KeyLine GroupKeys(int section_count);

// Of each cross-section along the reach: the running sum of the upstream distances.
std::vector<float> SectionDistances(std::span<const CrossSectionRecord> sections);

// In the order in which Cycle(labels, SectionLabels::kNames) steps through them.
enum class SectionLabels { kNone, kNumbers, kNames };

std::string SectionLabel(const Study& study, int section_number, SectionLabels labels);

}  // namespace vardune
