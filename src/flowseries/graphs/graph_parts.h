// What the graphs of flow and habitat have in common.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "flowseries/lib/duration_data.h"
#include "toolkit/graph/graph_frame.h"

namespace vardune::flowseries {

// For Ui::ShowGraphHelp.
namespace topic {

constexpr int kFlowDurationGraph = 2;
constexpr int kHabitatDurationGraph = 3;
constexpr int kHistogram = 4;

}  // namespace topic

// One of the vertical scales through which the S key steps.
struct Scale {
  bool FromZero = false;    // Else from the smallest value.
  bool FitsSingle = false;  // While one series is singled out, the others do not count.
  bool OnlySingle = false;  // Skipped while all series are shown.
};

// All data from their minimum, then from 0; the same two for the single series.
std::vector<Scale> FourScales();

int NextScale(const std::vector<Scale>& scales, int current, bool single);
Range ApplyScale(const Scale& scale, Range values);

// 1 for PgUp, -1 for PgDn.
int PageStep(KeyCode code);

constexpr int kValueSteps = 11;
constexpr Pen kValueGrid{ink::kGray, 0x8080};
constexpr Pen kMarkGrid{ink::kGray, 0x8888};

// The vertical axis: a margin of a twentieth at both ends, and eleven steps to the window.
Axis ValueAxis(std::string title, Range values);

// Solid for 0, then ever more broken: FFFF, EEEE, DDDD and so on to 5555 for 10.
LinePattern GradedPattern(int grade);

int TextColour(const Ui& ui);
KeyColors KeyColorsOf(const Ui& ui);

LegendEntry StudySwatch(const DurationData& data, int study, int color);

// The row of a legend, under the bottom axis' title.
int LegendRow(const Plot& plot);

// Runs a graph under a trap of its own: a run-time error says "Error calculating graph." on the
// text screen, waits for a key and ends the graph, and the program goes on.
void RunTrappedGraph(Ui& ui, const std::function<void()>& graph);

// ShowGraphHeading with a word of patience under the name.
void ShowCalculating(const Ui& ui, std::string_view name,
                     std::string_view note = "Calculating. Please wait...");

}  // namespace vardune::flowseries
