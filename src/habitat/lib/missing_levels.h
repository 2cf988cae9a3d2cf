// The cross-sections of a run whose WSL method gives no level at some of the job's flows, as after
// a stage edit has reset the models, or before any level was typed, and those whose level lies at
// or below 0, which the files read as none, on a datum above the water. The run would count them
// as dry, as it does a level below the bed, so the user is told first and the tables say so after.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "habitat/lib/wua_run.h"
#include "toolkit/text/lines.h"

namespace vardune::habitat {

enum class LevelLack {
  kNoWsl,          // the method gives none
  kAtOrBelowZero,  // at or above the bed, but at or below 0, on the study's datum
};

// The lack of a level at one flow, if any. A level below the bed is a dry section, and no lack;
// a level of 0 on a bed at or below 0 is taken as one at or below 0.
std::optional<LevelLack> FindLevelLack(const HeaderRecord& header,
                                       const CrossSectionRecord& section, int flow_index,
                                       float flow);

struct SectionWithoutLevel {
  int SectionIndex = 0;
  std::vector<int> FlowIndices;  // of the job's flows, ascending
  LevelLack Lack = LevelLack::kNoWsl;

  bool operator==(const SectionWithoutLevel&) const = default;
};

// The active cross-sections, each with the flows at which it lacks a level: first those without
// a WSL, then those at or below 0, each kind in the order of the cross-sections.
std::vector<SectionWithoutLevel> FindSectionsWithoutLevels(const RunInputs& inputs);

// One line for each stretch of neighbouring cross-sections that lack the same flows alike:
// "XS #3 to #5 at every flow", "XS #7 at 35, 50 (WSL at or below 0)". The tables name the
// cross-sections of any other warning by flow in the same way.
Lines SectionsWithoutLevelsLines(const Job& job, std::span<const SectionWithoutLevel> sections);

// Why a level at or below 0 counts as none; nothing when no section has one.
Lines DatumLines(std::span<const SectionWithoutLevel> sections);

// The text of the box that asks whether to go on without them: those lines, as many as fit in
// `most_rows` rows of `width`, the last then saying how many more cross-sections there are and
// `more_said`, then the reason of DatumLines, `consequence` and the question. Nothing when every
// cross-section has its levels.
std::string WithoutLevelsQuestion(const Job& job, std::span<const SectionWithoutLevel> sections,
                                  std::string_view consequence, std::string_view more_said,
                                  int width, int most_rows);

// For the tables: a warning, those lines and the reason; nothing when every cross-section has its
// levels.
Lines CountedAsDryLines(const RunInputs& inputs);

}  // namespace vardune::habitat
