#include "habitat/lib/missing_levels.h"

#include "habitat/lib/habitat_hydraulics.h"
#include "toolkit/text/numbers.h"
#include "toolkit/text/texts.h"
#include "toolkit/text/wrap.h"

namespace vardune::habitat {
namespace {

std::string FlowsText(const Job& job, std::span<const int> flows) {
  if (static_cast<int>(flows.size()) == job.SimulationFlowCount()) return "every flow";
  std::string text;
  for (const int flow : flows) {
    text += (text.empty() ? "" : ",") + NumberText(job.SimulationFlows[flow]);
  }
  return text.substr(1);
}

}  // namespace

std::vector<SectionWithoutLevel> FindSectionsWithoutLevels(const RunInputs& inputs) {
  const HeaderRecord& header = inputs.Study.Header;
  const Job& job = inputs.Job;
  std::vector<SectionWithoutLevel> found;
  for (const int index : ActiveSections(job)) {
    const CrossSectionRecord& section = inputs.Study.Sections[index];
    SectionWithoutLevel without{index};
    for (int flow = 0; flow < job.SimulationFlowCount(); ++flow) {
      if (MethodWsl(header, section, flow, job.SimulationFlows[flow]) == 0) {
        without.FlowIndices.push_back(flow);
      }
    }
    if (!without.FlowIndices.empty()) found.push_back(std::move(without));
  }
  return found;
}

Lines SectionsWithoutLevelsLines(const Job& job, std::span<const SectionWithoutLevel> sections) {
  Lines lines;
  for (auto first = sections.begin(); first != sections.end();) {
    auto last = first;
    while (last + 1 != sections.end() && last[1].SectionIndex == last->SectionIndex + 1 &&
           last[1].FlowIndices == first->FlowIndices) {
      ++last;
    }
    std::string line = "XS #" + std::to_string(first->SectionIndex + 1);
    if (last != first) line += " to #" + std::to_string(last->SectionIndex + 1);
    lines.push_back(line + " at " + FlowsText(job, first->FlowIndices));
    first = last + 1;
  }
  return lines;
}

std::string WithoutLevelsQuestion(const Job& job, std::span<const SectionWithoutLevel> sections,
                                  std::string_view consequence, std::string_view more_said,
                                  int width, int most_rows) {
  if (sections.empty()) return {};
  const Lines named = SectionsWithoutLevelsLines(job, sections);
  std::string text = "   WARNING: These cross-sections have no WSL at these flows:";
  text += kLineBreak;
  int rows = 0;
  for (auto line = named.begin(); line != named.end(); ++line) {
    const std::string indented = "      " + *line;
    rows += Count(WrapText(indented, width, most_rows));
    if (rows > most_rows) {
      text += "      ... and" + NumberText(static_cast<int>(named.end() - line)) + " more";
      text += more_said;
      text += kLineBreak;
      break;
    }
    text += indented;
    text += kLineBreak;
  }
  text += consequence;
  text += kLineBreak;
  text += "   Continue anyway, <Y>es or <N>o?";
  return text;
}

Lines CountedAsDryLines(const RunInputs& inputs) {
  const std::vector<SectionWithoutLevel> sections = FindSectionsWithoutLevels(inputs);
  if (sections.empty()) return {};
  Lines lines = {"",
                 "WARNING: No WSL at these cross-sections and flows, which were counted as dry:"};
  for (const std::string& line : SectionsWithoutLevelsLines(inputs.Job, sections)) {
    lines.push_back("   " + line);
  }
  return lines;
}

}  // namespace vardune::habitat
