// The study that a program has open, and where it came from.
#pragma once

#include <string>
#include <string_view>

#include "toolkit/data/study.h"

namespace vardune {

struct CommonDataSet {
  vardune::Study Study;
  std::string BaseName;      // "RIVER1"
  std::string DataFileName;  // "C:\DATA\RIVER1.VDK"; empty while no file is loaded
  bool ChangedFlag = false;

  bool FileLoaded() const { return !DataFileName.empty(); }

  // The file of this extension (".YPD") beside the data file.
  std::string SideFileName(std::string_view extension) const;
};

// Forgets the study and its names, but keeps the units.
void ClearDataSet(CommonDataSet& data);

// A cross-section that is about to be worked on, with its extremes filled in.
CrossSectionRecord& LoadSectionPoints(CommonDataSet& data, int section_number);

}  // namespace vardune
