// The cross-sections of a run whose WSL method gives no level at some of the job's flows, as after
// a stage edit has reset the models, or before any level was typed. The run would count them as
// dry, as it does a level below the bed, so the user is told first and the tables say so after.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "habitat/lib/wua_run.h"
#include "toolkit/text/lines.h"

namespace vardune::habitat {

struct SectionWithoutLevel {
  int SectionIndex = 0;
  std::vector<int> FlowIndices;  // of the job's flows, ascending

  bool operator==(const SectionWithoutLevel&) const = default;
};

// The active cross-sections, in their order, each with the flows at which it has no level.
std::vector<SectionWithoutLevel> FindSectionsWithoutLevels(const RunInputs& inputs);

// One line for each stretch of neighbouring cross-sections that lack the same flows:
// "XS #3 to #5 at every flow", "XS #7 at 35, 50".
Lines SectionsWithoutLevelsLines(const Job& job, std::span<const SectionWithoutLevel> sections);

// The text of the box that asks whether to go on without them: those lines, as many as fit in
// `most_rows` rows of `width`, the last then saying how many more there are and `more_said`, then
// `consequence` and the question. Nothing when every cross-section has its levels.
std::string WithoutLevelsQuestion(const Job& job, std::span<const SectionWithoutLevel> sections,
                                  std::string_view consequence, std::string_view more_said,
                                  int width, int most_rows);

// For the tables: a warning and those lines; nothing when every cross-section has its levels.
Lines CountedAsDryLines(const RunInputs& inputs);

}  // namespace vardune::habitat
