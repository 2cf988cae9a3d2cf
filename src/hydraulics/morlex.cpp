/*
 * Holds the checks that screens run before they open, along with small helpers for lists of
 * cross-sections. The checks show their own notice and return false, so a caller needs only to
 * stop.
 */
#include "hydraulics/morlex.h"

#include <numeric>

#include "hydraulics/lib/readiness.h"
#include "toolkit/text/numbers.h"
#include "toolkit/text/texts.h"
#include "toolkit/ui/data_file_screens.h"
#include "toolkit/ui/notice.h"

namespace vardune::hydraulics {

bool RequireSections(const Morlex& app) {
  if (!app.Data.Study.Sections.empty()) return true;
  ShowNotice(app.Ui, {" There are no cross-sections in your data file. ", 8});
  return false;
}

// The second check runs only if the first passes, so at most one notice appears.
bool RequireFlows(const Morlex& app) {
  return RequireCalibrationFlows(app.Ui, app.Data.Study.Header) && RequireSections(app);
}

std::vector<int> AllSectionNumbers(const Study& study) {
  // Numbers start at 1, as Study::Section expects: three sections give 1, 2, 3.
  std::vector<int> numbers(study.Sections.size());
  std::iota(numbers.begin(), numbers.end(), 1);
  return numbers;
}

bool RequireLevels(Morlex& app, const std::vector<int>& section_numbers) {
  // The points of the listed sections are loaded first because the checks read them from the
  // study; this is why app is not const.
  for (const int number : section_numbers) LoadSectionPoints(app.Data, number);
  std::string missing = MissingLevelText(app.Data.Study, section_numbers);
  // Overflow is looked for only when no level is missing, so the notice names one kind of trouble
  // at a time.
  if (missing.empty()) missing = OverflowText(app.Data.Study, section_numbers);
  if (!missing.empty()) ShowNotice(app.Ui, {missing, 8, 60});
  return missing.empty();
}

std::string SectionRowLabel(const Study& study, int section_number) {
  return PadRight(NumberText(section_number), 4) + study.Section(section_number).SectionName;
}

}  // namespace vardune::hydraulics
