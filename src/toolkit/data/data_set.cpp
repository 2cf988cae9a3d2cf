#include "toolkit/data/data_set.h"

#include "toolkit/text/paths.h"

namespace vardune {

std::string CommonDataSet::SideFileName(std::string_view extension) const {
  return WithExtension(DataFileName, extension);
}

void ClearDataSet(CommonDataSet& data) {
  const Units units = data.Study.Header.UnitsFlag;
  data = {};
  data.Study.Header.UnitsFlag = units;
}

}  // namespace vardune
