// What VDKZEP holds, and how a list of result files gets there.
#pragma once

#include <string>

#include "graphs/lib/zep_list.h"
#include "toolkit/ui/ui.h"

namespace vardune::graphs::vdkzep {

struct Comparison {
  vardune::Ui Ui;
  ZepList List;
  std::string ZepListFileName;  // Empty while the list has no file.
  std::string ZepPath;          // Offered by the prompts for lists and result files.

  std::string ShownListFileName() const {
    return ZepListFileName.empty() ? "none" : ZepListFileName;
  }
};

// Makes these files the list, read afresh. The user is told of each that must be left out.
void SetZepFiles(Comparison& app, Lines names);

// Asks for a list file and loads the files that it names.
void LoadZepList(Comparison& app);

}  // namespace vardune::graphs::vdkzep
