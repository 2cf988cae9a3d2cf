/*
 * Finds the active cross-sections whose level is missing or at or below 0 at some of a job's
 * flows, and words the findings for a question box and for tables. FindLevelLack judges one
 * cross-section at one flow; FindSectionsWithoutLevels runs it over the job and returns records,
 * which Stretches folds into lines. The box and the tables draw on the same lines and on
 * DatumLines, so both name the cross-sections alike. The folding relies on the order of the
 * records, by kind and then by cross-section.
 */
#include "habitat/lib/missing_levels.h"

#include <algorithm>
#include <set>

#include "habitat/lib/habitat_hydraulics.h"
#include "hydraulics/lib/levels.h"
#include "toolkit/data/derived_values.h"
#include "toolkit/text/numbers.h"
#include "toolkit/text/texts.h"
#include "toolkit/text/wrap.h"

namespace vardune::habitat {
namespace {

constexpr std::string_view kAtOrBelowZeroSaid = " (WSL at or below 0)";

// Neighbouring cross-sections that lack the same flows alike, and the line that names them.
struct Stretch {
  // Both ends are indices from 0 and belong to the stretch; they are equal for a single
  // cross-section.
  int First = 0;
  int Last = 0;
  std::string Line;
};

// Needs at least one index in `flows`, or a job without flows, because substr(1) throws on an
// empty text.
std::string FlowsText(const Job& job, std::span<const int> flows) {
  if (static_cast<int>(flows.size()) == job.SimulationFlowCount()) return "every flow";
  std::string text;
  for (const int flow : flows) {
    text += (text.empty() ? "" : ",") + NumberText(job.SimulationFlows[flow]);
  }
  // NumberText is counted on to put a blank before a number, which the later items need after
  // their comma. Only the first blank is dropped: " 35, 50" becomes "35, 50".
  return text.substr(1);
}

std::vector<Stretch> Stretches(const Job& job, std::span<const SectionWithoutLevel> sections) {
  std::vector<Stretch> stretches;
  for (auto first = sections.begin(); first != sections.end();) {
    auto last = first;
    // A stretch grows while the next record has the next index, equal flows and the same kind of
    // lack. Records with equal flows for the indices 2, 3, 4 and 6 give "#3 to #5" and, apart,
    // "#7", since index 5 has no such record.
    while (last + 1 != sections.end() && last[1].SectionIndex == last->SectionIndex + 1 &&
           last[1].FlowIndices == first->FlowIndices && last[1].Lack == first->Lack) {
      ++last;
    }
    std::string line = "XS #" + std::to_string(first->SectionIndex + 1);
    if (last != first) line += " to #" + std::to_string(last->SectionIndex + 1);
    line += " at " + FlowsText(job, first->FlowIndices);
    if (first->Lack == LevelLack::kAtOrBelowZero) line += kAtOrBelowZeroSaid;
    stretches.push_back({first->SectionIndex, last->SectionIndex, std::move(line)});
    first = last + 1;
  }
  return stretches;
}

// How many cross-sections these stretches name, each once.
int SectionsNamed(std::span<const Stretch> stretches) {
  // A cross-section stands in two stretches when it has no WSL at one flow and a level at or below
  // 0 at another. The set keeps it from counting twice.
  std::set<int> named;
  for (const Stretch& stretch : stretches) {
    for (int index = stretch.First; index <= stretch.Last; ++index) named.insert(index);
  }
  return static_cast<int>(named.size());
}

// `flow_index` is the caller's index into the job's flows, used here on the calibration flows, so
// the two lists must agree. The flow is matched by exact equality.
bool HasCalibrationLevel(const HeaderRecord& header, const CrossSectionRecord& section,
                         int flow_index) {
  return std::ranges::find(section.GivenFlow, header.CalibrationFlows[flow_index]) !=
         section.GivenFlow.end();
}

}  // namespace

std::optional<LevelLack> FindLevelLack(const HeaderRecord& header,
                                       const CrossSectionRecord& section, int flow_index,
                                       float flow) {
  const float level = MethodWsl(header, section, flow_index, flow);
  if (level > 0) return std::nullopt;
  const WslMethod method = section.WslMethod;
  // A level of 0 is ambiguous: the method may lack its data, or the water may really stand at 0.
  // Data means a given level for a calibration stage and a rating for a regression; other methods
  // are taken to have theirs.
  const bool has_source =
      method == WslMethod::kCalibrationStage   ? HasCalibrationLevel(header, section, flow_index)
      : hydraulics::IsRegressionMethod(method) ? hydraulics::HasRating(section, method)
                                               : true;
  // Over a bed at 98.2 a level of 0 means none, as it does without data whatever the bed. With
  // data and a bed at -3 it goes on to kAtOrBelowZero. This test must come before the next, which
  // would take 0 below 98.2 for a dry section.
  if (level == 0 && (!has_source || section.Thalweg > 0)) return LevelLack::kNoWsl;
  // Over a bed at -3, a level of -5 is a dry section, while -2 is water that the datum puts below
  // 0.
  if (level < section.Thalweg) return std::nullopt;
  return LevelLack::kAtOrBelowZero;
}

std::vector<SectionWithoutLevel> FindSectionsWithoutLevels(const RunInputs& inputs) {
  const HeaderRecord& header = inputs.Study.Header;
  const Job& job = inputs.Job;
  std::vector<SectionWithoutLevel> found;
  // One pass for each kind keeps records of a kind side by side, as Stretches needs. A
  // cross-section that lacks levels in both ways gets a record in both passes.
  for (const LevelLack lack : {LevelLack::kNoWsl, LevelLack::kAtOrBelowZero}) {
    for (const int index : ActiveSections(job)) {
      // The run takes a bed that was never worked out from the points.
      CrossSectionRecord section = inputs.Study.Sections[index];
      FillMissingExtremes(section);
      SectionWithoutLevel without{index, {}, lack};
      for (int flow = 0; flow < job.SimulationFlowCount(); ++flow) {
        if (FindLevelLack(header, section, flow, job.SimulationFlows[flow]) == lack) {
          without.FlowIndices.push_back(flow);
        }
      }
      if (!without.FlowIndices.empty()) found.push_back(std::move(without));
    }
  }
  return found;
}

Lines SectionsWithoutLevelsLines(const Job& job, std::span<const SectionWithoutLevel> sections) {
  Lines lines;
  for (Stretch& stretch : Stretches(job, sections)) lines.push_back(std::move(stretch.Line));
  return lines;
}

Lines DatumLines(std::span<const SectionWithoutLevel> sections) {
  const bool any = std::ranges::any_of(sections, [](const SectionWithoutLevel& section) {
    return section.Lack == LevelLack::kAtOrBelowZero;
  });
  if (!any) return {};
  return {
      "At or below 0: the study's datum; levels at or below 0 are read as none. Move the datum "
      "below the beds."};
}

std::string WithoutLevelsQuestion(const Job& job, std::span<const SectionWithoutLevel> sections,
                                  std::string_view consequence, std::string_view more_said,
                                  int width, int most_rows) {
  if (sections.empty()) return {};
  const std::vector<Stretch> named = Stretches(job, sections);
  std::string reason;
  int rows = 0;  // The reason stays whole, so the list gives way to it.
  for (const std::string& line : DatumLines(sections)) {
    reason += "   " + line;
    reason += kLineBreak;
    rows += Count(WrapText("   " + line, width, most_rows));
  }
  std::string text = "   WARNING: These cross-sections have no WSL at these flows:";
  text += kLineBreak;
  for (auto stretch = named.begin(); stretch != named.end(); ++stretch) {
    const std::string indented = "      " + stretch->Line;
    rows += Count(WrapText(indented, width, most_rows));
    // With `most_rows` at 6 and a reason of two rows, four stretches of one row each are listed.
    // The fifth would bring the count to 7, so it and those after it give way to the number of
    // their cross-sections.
    if (rows > most_rows) {
      const int more = SectionsNamed(std::span(stretch, named.end()));
      text += "      ... and" + NumberText(more) + " more cross-section" + (more == 1 ? "" : "s");
      text += more_said;
      text += kLineBreak;
      break;
    }
    text += indented;
    text += kLineBreak;
  }
  text += reason;
  text += consequence;
  text += kLineBreak;
  text += "   Continue anyway, <Y>es or <N>o?";
  return text;
}

Lines CountedAsDryLines(const RunInputs& inputs) {
  const std::vector<SectionWithoutLevel> sections = FindSectionsWithoutLevels(inputs);
  // Without a lack not even the blank line is returned, so the table gains no gap.
  if (sections.empty()) return {};
  Lines lines = {"",
                 "WARNING: No WSL at these cross-sections and flows, which were counted as dry:"};
  for (const std::string& line : SectionsWithoutLevelsLines(inputs.Job, sections)) {
    lines.push_back("   " + line);
  }
  for (const std::string& line : DatumLines(sections)) lines.push_back("   " + line);
  return lines;
}

}  // namespace vardune::habitat
