/*
 * Builds the reports on a list of result files as lines of text. Each report begins with a head,
 * goes through the files or the unique curve sets, and ends a block with a rule. The two reports
 * that go by curve set need a table that is in step with list.Files, because a file's index there
 * also picks its number in SetNumbers.
 */
#include "graphs/lib/zep_reports.h"

#include <algorithm>

#include "flowseries/lib/reports.h"
#include "toolkit/text/masks.h"
#include "toolkit/text/numbers.h"

namespace vardune::graphs {
namespace {

// Each heading is followed by the mask of the numbers under it, so the two have to keep the same
// column positions.
constexpr flowseries::WuaColumns kInfoColumns{
    "     FLOW    GROSS AREA", "######.##   ########.##",
    "      FLOW    GROSS AREA          WUA     % of GROSS",
    "#######.##  #########.##  ########.##       #####.##"};

std::string Rule() { return Repeat(kRuleCharacter, 78); }

Lines Head(const std::string& subject, const std::string& list_file_name) {
  return {subject + " for List File: " + list_file_name, DateTimeStamp(), Rule()};
}

Lines HeadWithFiles(const std::string& subject, const ZepList& list,
                    const std::string& list_file_name) {
  Lines lines = Head(subject, list_file_name);
  lines.push_back(list_file_name + " has the following ZEP files:");
  for (const ZepFile& file : list.Files) lines.push_back("   " + file.Name);
  lines.push_back(Rule());
  return lines;
}

void AddCurveSetHead(Lines& lines, const UniqueCurveSet& set) {
  AppendLines(lines, flowseries::CurveSetLines(set.Label));
  lines.push_back("Number of ZEP files with Curve Set:" + NumberText(set.FileCount()));
}

void AddFlowComparison(Lines& lines, const ZepList& list, const UniqueCurveSet& set, float flow) {
  AppendLines(lines, {">>>>> FLOW:" + SpacedNumber(flow) + " <<<<<",
                      "ZEP FILE     GROSS AREA        WUA   % OF GROSS"});
  for (int file = 0; file < Count(list.Files); ++file) {
    const auto& [name, results] = list.Files[file];
    const habitat::CurveSetResult* own = FindCurveSet(list, set, file);
    // The row of this flow in the file, or the number of rows if the file lacks it. The same row
    // serves GrossAreas and Wua, which run parallel to Flows. Exact comparison of floats works
    // here because CommonFlows copied the flow unchanged from these same files.
    const auto row = std::ranges::find(results.Flows, flow) - results.Flows.begin();
    // Must come before the row is used and own is followed. With flows 10 and 20 in one file and
    // 20 and 30 in another, flow 10 lists the first file, 20 lists both and 30 the second. If no
    // file has both the set and the flow, the headings stand alone.
    if (own == nullptr || row == Count(results.Flows)) continue;
    const float gross_area = results.GrossAreas[row];
    lines.push_back(FormatPicture("\\         \\   #######.#  #######.#     #####.##",
                                  {ZepBaseName(name), gross_area, own->Wua[row],
                                   habitat::PercentOfGross(own->Wua[row], gross_area)}));
  }
  lines.emplace_back();
}

}  // namespace

Lines ZepInfoReport(const ZepList& list, const std::string& list_file_name) {
  Lines lines = HeadWithFiles("ZEP Information", list, list_file_name);
  int number = 0;
  for (const auto& [name, results] : list.Files) {
    const habitat::JobSources& sources = results.Sources;
    // The number is raised before it is shown, so files count from 1, as they do in
    // ZepCurveSetReport.
    AppendLines(lines, {"", "ZEP" + SpacedNumber(++number) + " >>>> ZEP FILE: " + name, "NOTES:",
                        sources.JobNotes, "", "  VDK data file: " + sources.DataFileName(),
                        "Curve data file: " + sources.CurveLibraryName(), ""});
    AppendLines(lines, flowseries::WuaTableLines(results, kInfoColumns));
    lines.push_back(Rule());
  }
  return lines;
}

Lines ZepCurveSetReport(const ZepList& list, const std::string& list_file_name) {
  Lines lines = HeadWithFiles("Curve Set Information", list, list_file_name);
  for (const UniqueCurveSet& set : list.UniqueCurveSets) {
    AddCurveSetHead(lines, set);
    for (int file = 0; file < Count(list.Files); ++file) {
      // 0 means that the file lacks the set; other numbers give its place in the file's own order,
      // from 1.
      const int number = set.SetNumbers[file];
      lines.push_back(InPrintZones(
          {"ZEP File" + SpacedNumber(file + 1) + ": " + list.Files[file].Name,
           number > 0 ? "  >>>  YES, Set #" + NumberText(number) : "  >>>  NO, not found."}));
    }
    lines.push_back(Rule());
  }
  return lines;
}

Lines WuaComparisonReport(const ZepList& list, const std::string& list_file_name) {
  Lines lines = Head("WUA Information and Statistics", list_file_name);
  lines.emplace_back("ZEP File List:");
  for (const auto& [name, results] : list.Files) {
    AppendLines(lines, {LowerCase(name), "Notes: " + results.Sources.JobNotes, ""});
  }
  lines.push_back(Rule());
  // Gathered once, since the flows depend on the list and not on the set.
  const std::vector<float> flows = CommonFlows(list);
  for (const UniqueCurveSet& set : list.UniqueCurveSets) {
    AddCurveSetHead(lines, set);
    lines.emplace_back("-----------------");
    for (const float flow : flows) AddFlowComparison(lines, list, set, flow);
    lines.push_back(Rule());
  }
  return lines;
}

}  // namespace vardune::graphs
