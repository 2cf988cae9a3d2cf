/*
 * Builds the listing as lines of text: a summary table that both entry points share, and the raw
 * readings that one of them adds. Each table is a list of columns, which pair a heading and a mask
 * with a function from point index to number, and PointTable runs them over the points. Those
 * functions hold references to the section or to `raw`, so both have to outlive the columns. `raw`
 * is the record list of this one cross-section and is indexed without a check, so it needs a
 * record for each point.
 */
#include "fielddata/lib/section_data_report.h"

#include <algorithm>
#include <functional>

#include "fielddata/lib/bed_elevations.h"
#include "fielddata/lib/meter_velocities.h"
#include "fielddata/lib/report_parts.h"
#include "toolkit/data/derived_values.h"
#include "toolkit/data/report_head.h"
#include "toolkit/text/masks.h"
#include "toolkit/text/numbers.h"
#include "toolkit/text/paths.h"
#include "toolkit/text/texts.h"

namespace vardune::fielddata {
namespace {

// A column behind the station and the elevation; its zeros stay blank.
struct Column {
  // Carries its own padding, since PointTable joins the headings without a separator.
  std::string Heading;
  // A view, so the text behind it has to outlive the column; the masks used here are literals.
  std::string_view Mask;
  std::function<float(int point_index)> Value;
};

// kHeadingText rules off as far as the last visible character of the heading, kWholeColumns also
// under the blanks that end the last column.
enum class Underline { kHeadingText, kWholeColumns };

Lines PointTable(const CrossSectionRecord& section, const std::vector<Column>& columns,
                 Underline underline) {
  std::string heading = "      X         Y      ";
  for (const Column& column : columns) heading += column.Heading;
  const std::string trimmed = TrimRight(heading);
  Lines lines{trimmed,
              Repeat('-', Count(underline == Underline::kHeadingText ? trimmed : heading))};
  for (int index = 0; index < section.PointCount(); ++index) {
    const PointRecord& point = section.Points[index];
    std::string row = FormatField(point.Station, "#######.##") + " " +
                      FormatField(point.Elevation, "######.##") + " ";
    for (const Column& column : columns) {
      // The added space separates the cells, so each takes up its mask's width plus 1.
      row += FieldOrBlank(column.Value(index), column.Mask) + " ";
    }
    // Zeros in the last columns are blanks by now, and would leave trailing spaces.
    lines.push_back(TrimRight(row));
  }
  return lines;
}

// Looks at the number itself and not at its printed form, so a reading that the mask rounds to
// zero still keeps its column.
bool AnyValue(const CrossSectionRecord& section, const Column& column) {
  for (int index = 0; index < section.PointCount(); ++index) {
    if (column.Value(index) != 0) return true;
  }
  return false;
}

// `set_number` counts from 1, as in the heading, and the array from 0. With a gap of three blanks
// the heading is 10 characters wide, which is the mask's 9 and the separating space.
Column VelocityColumn(const CrossSectionRecord& section, int set_number, std::string_view gap) {
  return {"  VEL " + IntToText(set_number) + std::string(gap), "######.##",
          [&section, set_number](int index) {
            return section.Points[index].Velocities[set_number - 1];
          }};
}

Lines SummaryTable(const Study& study, int number) {
  const CrossSectionRecord& section = study.Section(number);
  std::vector<Column> columns;
  for (const int set_number : VelocitySetNumbers(section)) {
    columns.push_back(VelocityColumn(section, set_number, "   "));
  }
  // Both attribute columns are listed even when all their values are 0; only the velocity columns
  // depend on what the section has.
  columns.push_back({FitText(study.Header.AttributeName1, kNameLength) + " ", "#########.##",
                     [&](int index) { return section.Points[index].Attribute1; }});
  columns.push_back({FitText(study.Header.AttributeName2, kNameLength) + " ", "#########.##",
                     [&](int index) { return section.Points[index].Attribute2; }});
  Lines lines{"", "", "SUMMARY DATA: " + SectionHeading(study, number),
              "Number of Points =" + NumberText(section.PointCount()), ""};
  AppendLines(lines, PointTable(section, columns, Underline::kHeadingText));
  return lines;
}

Lines ProfileReadings(const Study& study, int number, const RawPoints& raw) {
  const CrossSectionRecord& section = study.Section(number);
  Lines lines{"",
              PageRule(),
              "BOTTOM PROFILE RAW DATA: " + SectionHeading(study, number),
              "",
              "Elevation Formula: " + std::string(ElevationFormulaText(section.ElevationFormula)),
              ""};
  std::vector<Column> columns;
  const Column rod{"   ROD   ", "#####.###", [&](int index) { return raw[index].Rod; }};
  // A height of instrument without any rod reading still brings in the column, so that the entered
  // height shows up in the proof.
  if (section.HeightOfInstrument != 0 || AnyValue(section, rod)) {
    columns.push_back(rod);
    lines.push_back("   H.I. for Rod =" + FormatField(section.HeightOfInstrument, "#######.###"));
  }
  for (int set = 0; set < kSetCount; ++set) {
    const Column depth{" DEPTH" + IntToText(set + 1) + "   ", "#####.###",
                       [&raw, set](int index) { return raw[index].Sets[set].Depth; }};
    // The column and its water level stand or fall together: a set without a single depth has
    // neither, even if a level was entered for it.
    if (!AnyValue(section, depth)) continue;
    columns.push_back(depth);
    lines.push_back("WSL for Depth " + IntToText(set + 1) + " =" +
                    FormatField(section.SetWsl[set], "#######.###"));
  }
  lines.push_back("");
  AppendLines(lines, PointTable(section, columns, Underline::kWholeColumns));
  AppendLines(lines, {PageRule(), ""});
  return lines;
}

// One point with meter readings is enough to keep the columns of this set and depth for the whole
// table.
bool AnyMeterReadings(const RawPoints& raw, int set, int depth) {
  return std::ranges::any_of(raw, [&](const RawPointRecord& record) {
    return HasMeterReadings(record.Sets[set].At[depth]);
  });
}

bool AnyMeterReadings(const RawPoints& raw) {
  for (int set = 0; set < kSetCount; ++set) {
    for (int depth = 0; depth < kMeasuringDepths; ++depth) {
      if (AnyMeterReadings(raw, set, depth)) return true;
    }
  }
  return false;
}

// The velocity and the meter number come first, then four columns for each depth that was used. A
// set read only at six tenths thus has 2 + 4 = 6 columns, and one read at all three depths has 14.
std::vector<Column> ReadingColumns(const CrossSectionRecord& section, const RawPoints& raw,
                                   int set) {
  constexpr const char* kDepthNames[kMeasuringDepths] = {"@.6", "@.2", "@.8"};
  std::vector<Column> columns{
      VelocityColumn(section, set + 1, ""),
      {" METER# ", "######", [&raw, set](int index) { return raw[index].Sets[set].MeterNo; }}};
  for (int depth = 0; depth < kMeasuringDepths; ++depth) {
    if (!AnyMeterReadings(raw, set, depth)) continue;
    // Takes a pointer to the field, so that one lambda serves the int and the float readings; both
    // reach the column as float. `set`, `depth` and `field` are captured by value because the
    // column is used after this loop has ended.
    const auto add = [&](const std::string& name, std::string_view mask,
                         auto DepthReading::*field) {
      columns.push_back(
          {name + kDepthNames[depth] + " ", mask,
           [&raw, set, depth, field](int index) { return raw[index].Sets[set].At[depth].*field; }});
    };
    // Name, depth and blank make 9 characters, as in " REVS@.6 ", to match the mask's 8 and the
    // separating space. The three below keep to the same width.
    add(" REVS", "######.#", &DepthReading::Revs);
    add(" TIME", "######.#", &DepthReading::Time);
    add("  ANG", "######.#", &DepthReading::Angle);
    add("  VEL", "#####.##", &DepthReading::Vel);
  }
  return columns;
}

Lines PrintMeterFormulas(const HeaderRecord& header, const MeterTable& meters) {
  Lines lines{"METER FILE: " + PadRight(BaseNameOf(MeterFilePath(header)), kBaseNameLength)};
  for (int index = 0; index < kMeterCount; ++index) {
    const Meter& meter = meters[index];
    // An untouched entry is left out, but the others keep their numbers: with only the first and
    // third filled in, the list shows #1 and #3, which is what the METER# column refers to.
    if (meter == Meter{}) continue;
    lines.push_back("  Meter #" + IntToText(index + 1) + " - NAME: " + PadRight(meter.Name, 14) +
                    "FORMULA: " + meter.Formula);
  }
  lines.push_back("");
  return lines;
}

Lines VelocityReadings(const Study& study, int number, const RawPoints& raw,
                       const std::optional<MeterTable>& meters) {
  const CrossSectionRecord& section = study.Section(number);
  const std::string use_angles = section.UseAnglesFlag ? "YES" : "NO";
  Lines lines;
  for (const int set_number : VelocitySetNumbers(section)) {
    AppendLines(lines, {"VELOCITY RAW DATA: " + SectionHeading(study, number),
                        "VEL-SET #" + IntToText(set_number), ""});
    // Without a meter table only the formulas are missing; the readings are listed all the same.
    if (meters) AppendLines(lines, PrintMeterFormulas(study.Header, *meters));
    AppendLines(lines, {"Use Angles in calculations: " + use_angles, ""});
    AppendLines(lines, PointTable(section, ReadingColumns(section, raw, set_number - 1),
                                  Underline::kWholeColumns));
    AppendLines(lines, {PageRule(), ""});
  }
  return lines;
}

}  // namespace

Lines SectionDataReport(const Study& study, int number) {
  Lines lines = SummaryTable(study, number);
  AppendLines(lines, {PageRule(), ""});
  return lines;
}

Lines SectionDataReport(const Study& study, int number, const RawPoints& raw,
                        const std::optional<MeterTable>& meters) {
  Lines lines = SummaryTable(study, number);
  AppendLines(lines, ProfileReadings(study, number, raw));
  // One meter reading in the section brings in a table for each of its velocity sets, including
  // sets without any. With direct velocities alone this part is left out, as the summary already
  // shows them.
  if (AnyMeterReadings(raw)) AppendLines(lines, VelocityReadings(study, number, raw, meters));
  AppendLines(lines, {PageRule(), ""});
  return lines;
}

}  // namespace vardune::fielddata
