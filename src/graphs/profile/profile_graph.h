// Water-surface levels along the reach: one line for each series and flow. It has the keys for
// series, scale, labels, equal distances and groups of cross-sections.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "hydraulics/lib/levels.h"
#include "toolkit/graph/page.h"

namespace vardune::graphs {

struct ProfileSeries {
  KeyCode Key = key::kNone;  // Switches it, if it has any level.
  std::string Label;
  vardune::Pen Pen;
  std::function<float(hydraulics::LevelIndex)> Level;  // 0 or below: none there.
  bool Shown = true;                                   // At the start.
  WslMethod Method = WslMethod::kNone;                 // For the Chosen view.
};

// Chosen draws each cross-section with the series of its own method; C switches to All and back.
enum class ChosenView { kNotOffered, kOff, kOn };

struct ProfileGraph {
  std::vector<ProfileSeries> Series;
  KeyLine SeriesKeys;  // {"<1>WSP <2>CAL", " 1      2"}
  int FirstSection = 1;
  int LastSection = kMaxSections;  // Or the study's last.
  ChosenView Chosen = ChosenView::kNotOffered;
  bool OneFlowAtATime = false;    // Stepped with + and -; S then switches ticks at the levels.
  bool WholeNumberTicks = false;  // Where the levels span more than 10.
  int HelpTopic = 1;
};

// Over all calibration flows of the study. The caller checks for flows and graphics beforehand
// (ShowGraphHeading, RequireGraphics) and resets the text screen afterwards.
void RunProfileGraph(const Ui& ui, const Study& study, ProfileGraph graph);

}  // namespace vardune::graphs
