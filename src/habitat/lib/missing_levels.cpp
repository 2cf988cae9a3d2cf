#include "habitat/lib/missing_levels.h"

#include "habitat/lib/habitat_hydraulics.h"
#include "toolkit/text/numbers.h"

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
