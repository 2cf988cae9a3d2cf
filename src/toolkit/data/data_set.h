// The study that a program has open, and where it came from.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/data/study.h"

namespace vardune {

// The side files that may lie beside a data file, under its name: the raw file, the imported deck
// and the WSL file. They are meaningless once they are out of step with it.
constexpr std::array<std::string_view, 3> kSideFileExtensions = {".KWZ", ".KLT", ".YPD"};

struct CommonDataSet {
  vardune::Study Study;
  std::string BaseName;      // "RIVER1"
  std::string DataFileName;  // "C:\DATA\RIVER1.VDK"; empty while no file is loaded
  bool ChangedFlag = false;

  bool FileLoaded() const { return !DataFileName.empty(); }

  // The file of this extension (".YPD") beside the data file.
  std::string SideFileName(std::string_view extension) const;

  // The data file and every side file, whether it is there or not; none while no file is loaded.
  std::vector<std::string> FileNames() const;
};

// Forgets the study and its names, but keeps the units.
void ClearDataSet(CommonDataSet& data);

// A cross-section that is about to be worked on, with its extremes filled in.
CrossSectionRecord& LoadSectionPoints(CommonDataSet& data, int section_number);

}  // namespace vardune
