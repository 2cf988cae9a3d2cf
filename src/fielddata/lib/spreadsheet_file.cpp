/*
 * Turns the chosen cross-sections into lines of comma-separated text: four quoted lines about the
 * study, then a block for each section with a title, a heading and a row for each point.
 * ExtraColumns picks the columns from the export choices and the sets that the section uses, so
 * blocks in one export can differ in width. SectionLines takes heading and rows from that same
 * list, which keeps them in step.
 */
#include "fielddata/lib/spreadsheet_file.h"

#include <functional>

#include "toolkit/data/derived_values.h"
#include "toolkit/text/masks.h"
#include "toolkit/text/numbers.h"
#include "toolkit/text/texts.h"

namespace vardune::fielddata {
namespace {

struct Column {
  std::string Name;
  std::string_view Picture;
  std::function<float(const PointRecord&)> Value;
};

// For a level of 95, points at 94 and 95 give 95 and a point at 96 gives 0. The level is captured
// by value, so the function doesn't depend on the section.
auto WhereCovered(float level) {
  return [level](const PointRecord& point) { return point.Elevation <= level ? level : 0; };
}

std::vector<Column> ExtraColumns(const HeaderRecord& header, const CrossSectionRecord& section,
                                 const ExportVariables& variables) {
  std::vector<Column> columns;
  if (variables.Szf) columns.push_back({"SZF", "######.##", WhereCovered(section.Szf)});
  if (variables.Attributes) {
    // std::function accepts a pointer to a data member and reads that member of the point it is
    // given.
    columns.push_back(
        {FitText(header.AttributeName1, kNameLength), "###.##", &PointRecord::Attribute1});
    columns.push_back(
        {FitText(header.AttributeName2, kNameLength), "###.##", &PointRecord::Attribute2});
  }
  // Stage and velocity of one set stand side by side, before those of the next set.
  for (const int set_number : UsedSetNumbers(section)) {
    const int set = set_number - 1;
    if (variables.Stages) {
      columns.push_back(
          {"Stage" + NumberText(set_number), "#####.##", WhereCovered(section.CalStage[set])});
    }
    if (variables.Velocities) {
      columns.push_back({"VEL" + NumberText(set_number), "####.###",
                         [set](const PointRecord& point) { return point.Velocities[set]; }});
    }
  }
  return columns;
}

Lines SectionLines(const CrossSectionRecord& section, const std::vector<Column>& columns) {
  std::string heading = SpreadsheetQuoted("X-offset") + "," + SpreadsheetQuoted("Y-elev");
  for (const Column& column : columns) heading += "," + SpreadsheetQuoted(column.Name);
  Lines lines{SpreadsheetQuoted("Cross-section: " + TrimText(section.SectionName)), heading};
  for (const PointRecord& point : section.Points) {
    // Station and elevation share one picture, which brings its own comma; the other columns add
    // theirs in front.
    std::string row = FormatPicture("######.## , #####.##", {point.Station, point.Elevation});
    for (const Column& column : columns) {
      row += ", " + FormatPicture(column.Picture, {column.Value(point)});
    }
    lines.push_back(row);
  }
  lines.push_back("");
  return lines;
}

}  // namespace

Lines SpreadsheetLines(const CommonDataSet& data, const std::vector<int>& section_indices,
                       const ExportVariables& variables) {
  const HeaderRecord& header = data.Study.Header;
  Lines lines{
      SpreadsheetQuoted("Source File: " + data.DataFileName),
      SpreadsheetQuoted(TrimText(header.Title1)), SpreadsheetQuoted(TrimText(header.Title2)),
      SpreadsheetQuoted(header.UnitsFlag == Units::kUs ? "Units = U.S." : "Units = METRIC"), ""};
  // These are indices from 0, unlike the section numbers, and the blocks follow the order in which
  // they are given.
  for (const int index : section_indices) {
    const CrossSectionRecord& section = data.Study.Sections[index];
    AppendLines(lines, SectionLines(section, ExtraColumns(header, section, variables)));
  }
  return lines;
}

}  // namespace vardune::fielddata
