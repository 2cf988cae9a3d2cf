/*
 * Finds the levels that a plot would hide because they lie below 0, and asks the user whether to
 * plot without them. The caller's test decides which levels count; LevelsBelowZero gathers the
 * hits by section, and AcceptsLevelsBelowZero turns that list into a question.
 */
#include "graphs/vdkplt/levels_below_zero.h"

#include "hydraulics/lib/calibration_flows.h"
#include "toolkit/ui/notice.h"

namespace vardune::graphs::vdkplt {

std::vector<habitat::SectionWithoutLevel> LevelsBelowZero(const Study& study,
                                                          const HidesLevel& hides) {
  std::vector<habitat::SectionWithoutLevel> sections;
  for (int index = 0; index < study.CrossSectionCount(); ++index) {
    habitat::SectionWithoutLevel lack{.SectionIndex = index,
                                      .Lack = habitat::LevelLack::kAtOrBelowZero};
    for (int flow = 0; flow < study.Header.CalibrationFlowCount; ++flow) {
      if (hides(index, flow)) lack.FlowIndices.push_back(flow);
    }
    // Sections without a hit are dropped, so an empty result means there is nothing to ask.
    if (!lack.FlowIndices.empty()) sections.push_back(std::move(lack));
  }
  return sections;
}

bool AcceptsLevelsBelowZero(const Ui& ui, const Study& study,
                            const std::vector<habitat::SectionWithoutLevel>& sections,
                            std::string_view consequence) {
  constexpr int kWidth = 72;
  constexpr int kMostRows = 14;
  const habitat::Job flows{.SimulationFlows = hydraulics::CalibrationFlowList(study.Header)};
  const std::string question =
      habitat::WithoutLevelsQuestion(flows, sections, consequence, "", kWidth, kMostRows);
  // An empty question skips the box and counts as consent; with a box, only Yes does.
  return question.empty() || AskNotice(ui, {question, 3, kWidth, Tone{200, 2}}) == Answer::kYes;
}

}  // namespace vardune::graphs::vdkplt
