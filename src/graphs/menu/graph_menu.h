// The numbered list of graphs that a graph program offers between one graph and the next.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "toolkit/ui/ui.h"

namespace vardune::graphs {

struct GraphMenuEntry {
  std::string Text;  // " <1>  Graph Flow vs. WUA"
  std::function<void()> Run;
};

struct GraphMenu {
  std::string Parent;  // "MORLEX"
  std::string DataFileName;
  std::vector<GraphMenuEntry> Entries;
};

// Rows 1 and 2.
void ShowGraphProgramTitle(const Ui& ui, const std::string& parent);

// Runs the entry of this number, then the ones that the user picks, until Esc.
void RunGraphMenu(Ui& ui, const GraphMenu& menu, int first_number);

}  // namespace vardune::graphs
