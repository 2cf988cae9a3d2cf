/*
 * Gives the open study's file names, clears it, and readies a section for work. The names all
 * derive from DataFileName, whose being empty means that no file is loaded.
 */
#include "toolkit/data/data_set.h"

#include "toolkit/data/derived_values.h"
#include "toolkit/text/paths.h"

namespace vardune {

std::string CommonDataSet::SideFileName(std::string_view extension) const {
  return WithExtension(DataFileName, extension);
}

std::vector<std::string> CommonDataSet::FileNames() const {
  if (!FileLoaded()) return {};
  std::vector<std::string> names{DataFileName};
  for (const std::string_view extension : kSideFileExtensions) {
    names.push_back(SideFileName(extension));
  }
  return names;
}

void ClearDataSet(CommonDataSet& data) {
  // Kept aside because the assignment below resets everything, the header's units included.
  const Units units = data.Study.Header.UnitsFlag;
  data = {};
  data.Study.Header.UnitsFlag = units;
}

CrossSectionRecord& LoadSectionPoints(CommonDataSet& data, int section_number) {
  CrossSectionRecord& section = data.Study.Section(section_number);
  // The flag is only raised here, so a change still waiting to be saved stays marked.
  if (FillMissingExtremes(section)) data.ChangedFlag = true;
  return section;
}

}  // namespace vardune
