/*
 * Computes the set summaries of each cross-section first, then prints a table for each set in
 * which at least one section has velocities. The summaries are stored by section and then by set,
 * and SetTable reads them back in that layout. A failed formula in any section raises the report's
 * flag but doesn't stop the tables.
 */
#include "fielddata/lib/velocity_report.h"

#include <algorithm>

#include "fielddata/lib/meter_velocities.h"
#include "toolkit/data/derived_values.h"
#include "toolkit/text/masks.h"
#include "toolkit/text/numbers.h"

namespace vardune::fielddata {
namespace {

// For each cross-section, its five sets.
using Summaries = std::vector<std::array<SetSummary, kSetCount>>;

// `set` counts from 0, and the heading shows it plus 1.
Lines SetTable(const Study& study, const Summaries& summaries, int set) {
  Lines lines{"", "Velocity Calibration Set:" + SpacedNumber(set + 1), "",
              "                      Given \xB3   FLOW with    FLOW w/o \xB3 AVG. VEL    AVG. VEL",
              "  XS                    WSL \xB3      angles      angles \xB3 w/Angles  w/o angles"};
  SetSummary sums;
  float count = 0;
  for (int number = 1; number <= study.CrossSectionCount(); ++number) {
    const CrossSectionRecord& section = study.Section(number);
    // A section without a stage for this set gets no row and doesn't count in the averages. With
    // stages of 95, 0 and 96 there are two rows, and the sums are divided by 2.
    if (section.CalStage[set] <= 0) continue;
    const SetSummary& summary = summaries[number - 1][set];
    lines.push_back(FormatPicture(
        "### \\          \\ #######.## \xB3 ########.## ########.## \xB3 #####.## ########.##",
        {number, section.SectionName, section.CalStage[set], summary.FlowWithAngles,
         summary.FlowWithoutAngles, summary.MeanWithAngles, summary.MeanWithoutAngles}));
    sums.FlowWithAngles += summary.FlowWithAngles;
    sums.FlowWithoutAngles += summary.FlowWithoutAngles;
    sums.MeanWithAngles += summary.MeanWithAngles;
    sums.MeanWithoutAngles += summary.MeanWithoutAngles;
    ++count;
  }
  // With no rows the sums are 0, and dividing by 1 prints averages of 0 instead of dividing by
  // zero.
  count = std::max(count, 1.0F);
  const std::string averages =
      FormatPicture("                     AVERAGE  #######.## #########.##   #####.##  #######.##",
                    {sums.FlowWithAngles / count, sums.FlowWithoutAngles / count,
                     sums.MeanWithAngles / count, sums.MeanWithoutAngles / count});
  AppendLines(lines, {"", averages, "", ""});
  return lines;
}

}  // namespace

VelocitySummary SummariseVelocities(const Study& study, const RawSections& raw,
                                    const MeterTable& meters) {
  VelocitySummary report;
  Summaries summaries;
  for (int index = 0; index < study.CrossSectionCount(); ++index) {
    // Appended for every section, even one without readings, because SetTable finds a summary by
    // section number minus 1. `raw` needs an entry for each section.
    summaries.push_back(ComputeMeterVelocities(study.Sections[index], raw[index], meters));
    // Accumulates, so a later section without errors can't clear the flag.
    report.FormulaError |= std::ranges::any_of(summaries.back(), &SetSummary::FormulaError);
  }
  for (int set = 0; set < kSetCount; ++set) {
    const auto measured = [set](const auto& section) { return HasVelocitySet(section, set + 1); };
    if (std::ranges::any_of(study.Sections, measured)) {
      AppendLines(report.Body, SetTable(study, summaries, set));
    }
  }
  return report;
}

}  // namespace vardune::fielddata
