// What the two graphs that follow a record through time have in common.
#pragma once

#include <string>
#include <vector>

#include "flowseries/graphs/graph_parts.h"
#include "flowseries/lib/statistics.h"

namespace vardune::flowseries {

// RequireGraphics, with the message in a box.
bool RequireGraphicsInBox(const Ui& ui);

// The values at x = first, first + 1, ...
Curve Numbered(const std::vector<float>& values, int first = 1);

Range RangeOf(const Statistics& statistics);

// A count of days, weeks or the like, labelled in about eleven whole steps.
Axis IndexAxis(std::string title, Range indices);

// The name, the summary's subject and its figures.
void DrawRecordTitles(const Ui& ui, const std::string& name, const std::string& subject,
                      const std::string& figures);
std::string FiguresText(const Statistics& statistics);

KeyColors RecordKeyColors(const Ui& ui);

}  // namespace vardune::flowseries
