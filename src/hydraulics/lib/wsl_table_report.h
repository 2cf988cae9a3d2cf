// The text tables of levels by method, which MORLEX, VDKWSP and VDKMSQ each write in their own
// widths and words.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "hydraulics/lib/wsl_table.h"
#include "toolkit/data/study.h"
#include "toolkit/text/lines.h"

namespace vardune::hydraulics {

enum class WslColumns {
  kWithLevels,           // every method that has something for the table at hand
  kWithLevelsAtAnyFlow,  // the same columns in every flow's table
  kChosenMethod,         // each cross-section's own method
  kBackwaterOnly,        // step-backwater and its regression, even when empty
};

struct WslTableLayout {
  std::string Rule;                          // the line above the headings
  std::array<std::string_view, 7> Headings;  // in the order of kWslMethods
  std::string_view LevelMask;                // also that of the flows
  bool NamesMethod = false;                  // a cross-section's table says which method it uses
};

// A table for each cross-section with a line per flow, or one for each flow with a line per
// cross-section.
Lines WslTablesBySection(const Study& study, const WslTable& table, const WslTableLayout& layout,
                         WslColumns columns);
Lines WslTablesByFlow(const Study& study, const WslTable& table, const WslTableLayout& layout,
                      WslColumns columns);

// " Water Surface Levels " between two rules of these lengths.
std::string WaterLevelsRule(int left, int right);

// The headings of the narrow tables.
constexpr std::array<std::string_view, 7> kSectionTableHeadings = {
    " CalStage  ", "  L/L Reg  ", " ChanConv  ", "   CC Reg  ",
    " Step-Bak  ", "  S-B Reg  ", "    Direct  "};
constexpr std::array<std::string_view, 7> kFlowTableHeadings = {
    " CalStage  ", "  L/L Reg  ", "Chan Conv  ", "   CC Reg  ",
    "Step-Back  ", "  S-B Reg  ", "    Direct  "};

}  // namespace vardune::hydraulics
