/*
 * Builds the text reports as lists of lines and returns them, leaving the writing to the caller.
 * StreamflowReport and ResultsReport open with the same head, while WuaReport puts its own head
 * over WuaTableLines. Number rows come from pictures filled by FormatPicture, so a picture and its
 * list of values must be changed together. ResultsReport prints the durations stored in the
 * set-up, which must be worked out beforehand; its lines on flows beyond the table come from a
 * fresh simulation in SeriesReach.
 */
#include "flowseries/lib/reports.h"

#include "toolkit/text/masks.h"
#include "toolkit/text/numbers.h"

namespace vardune::flowseries {
namespace {

Lines StreamflowHead(const FlowMatrix& matrix, const std::string& setup_file_name) {
  const MatrixShape& shape = matrix.Shape();
  Lines lines = {"Streamflow Data Information:", DateTimeStamp()};
  // A set-up that has no file yet simply lacks this line.
  if (!setup_file_name.empty()) lines.push_back("QUENTAL data file: " + setup_file_name);
  AppendLines(lines,
              {ReportRule(), "Data Orientation: " + OrientationText(matrix),
               "Number of Rows " + shape.RowUnits + ":" + NumberText(matrix.RowCount()),
               "Number of Columns " + shape.ColumnUnits + ":" + NumberText(matrix.ColumnCount()),
               "Total number of non-zero data points: " + NumberText(PointCount(matrix))});
  return lines;
}

Lines SpeciesLines(const SeriesSetup& setup) {
  const habitat::CurveSetLabel label = ActiveLabel(setup);
  return {"SPECIES: " + label.Species, Blanks(9) + label.LifeStage, Blanks(9) + label.Conditions};
}

// Both duration columns are printed whatever `with_habitat` says; the flag decides only whether
// the lines on flows beyond the WUA table follow. `series` indexes the durations directly, but the
// release flows one lower, because the natural series has none.
void AddSeriesDurations(Lines& lines, const SeriesSetup& setup, int series, bool with_habitat) {
  const DurationCurve& flow = setup.Durations.Flow[series];
  const DurationCurve& habitat = setup.Durations.Habitat[series];
  if (series == kNaturalSeries) {
    lines.push_back("NATURAL STREAM FLOWS");
  } else {
    AppendLines(lines, {"OPERATIONAL ANALYSIS",
                        "RELEASE FLOW =" + SpacedNumber(setup.ReleaseFlows[series - 1])});
  }
  AppendLines(lines,
              {"", "FLOW DURATION ANALYSIS", "PERCENTILE  FLOW DURATION   HABITAT DURATION"});
  for (const int percentile : setup.Percentiles) {
    lines.push_back(FormatPicture("    ######    ########.##        ########.##",
                                  {percentile, flow.At(percentile), habitat.At(percentile)}));
  }
  AppendLines(lines, {"", FormatPicture("MEAN          ########.##        ########.##",
                                        {flow.Mean, habitat.Mean})});
  if (with_habitat)
    AppendLines(lines, TableReachLines(setup.Streamflow, SeriesReach(setup, series)));
  lines.push_back(ReportRule());
}

// One row builder serves the percentiles and the mean: `value_of` picks the number from each
// series' curve, and `kind` picks flow or habitat. The row labels must stay nine characters wide.
// With 10 for the natural column and 11 for each release, the first release's number ends at
// character 30 in the rows, just as it does in the heading, where 20 characters of text come
// before it.
void AddReleaseTable(Lines& lines, const SeriesSetup& setup, SeriesKind kind) {
  const auto add_row = [&](std::string line, const auto& value_of) {
    for (int series = 0; series < setup.SeriesCount(); ++series) {
      line += FormatPicture(series == kNaturalSeries ? "#######.##" : " #######.##",
                            {value_of(setup.Durations.Of(kind, series))});
    }
    lines.push_back(line);
  };
  std::string heading = "PERCENTILE  NATURAL ";
  for (const float release : setup.ReleaseFlows) heading += FormatPicture(" ######.## ", {release});
  AppendLines(lines, {"", InPrintZones({"", "", "FLOW RELEASE"}), heading, "", ""});
  for (const int percentile : setup.Percentiles) {
    add_row(FormatPicture("  ####   ", {percentile}),
            [&](const DurationCurve& curve) { return curve.At(percentile); });
  }
  lines.emplace_back();
  add_row("   MEAN  ", [](const DurationCurve& curve) { return curve.Mean; });
}

void AddCurveSet(Lines& lines, const WuaDataBlock& table, const habitat::CurveSetResult& set,
                 const WuaColumns& columns) {
  AppendLines(lines, CurveSetLines(set.Label));
  lines.emplace_back(columns.WuaHeading);
  // One row index runs through flows, gross areas and the set's WUAs, so the three lists must be
  // equally long.
  for (int row = 0; row < Count(table.Flows); ++row) {
    lines.push_back(FormatPicture(columns.WuaPicture,
                                  {table.Flows[row], table.GrossAreas[row], set.Wua[row],
                                   habitat::PercentOfGross(set.Wua[row], table.GrossAreas[row])}));
  }
  AppendLines(lines, {Repeat('-', 52), ""});
}

}  // namespace

Lines StreamflowReport(const FlowMatrix& matrix, const std::string& setup_file_name) {
  const std::string rule = ReportRule();
  const Series flows = NaturalFlows(matrix);
  const Statistics all = FlowDataSummary(matrix);
  Lines lines = StreamflowHead(matrix, setup_file_name);
  AppendLines(
      lines, {rule, "DATA SUMMARY:", rule, "              Minimum    Maximum       Mean     Median",
              FormatPicture("           #######.## #######.## #######.## #######.##",
                            {all.Minimum, all.Maximum, all.Mean, all.Median}),
              rule, rule, "COLUMN SUMMARIES: ", rule,
              " Column       Minimum    Maximum       Mean     Median   Count",
              " " + matrix.Shape().ColumnUnits});
  // The column figures come from the same flows as the natural series, and a column's Count is the
  // number of values that went into its summary.
  for (int column = 0; column < matrix.ColumnCount(); ++column) {
    const Statistics one = Summarize(ColumnValues(matrix, flows, column));
    lines.push_back(FormatPicture(
        " \\       \\ #######.## #######.## #######.## #######.##  ######",
        {ColumnLabel(matrix, column), one.Minimum, one.Maximum, one.Mean, one.Median, one.Count}));
  }
  lines.push_back(rule);
  return lines;
}

Lines CurveSetLines(const habitat::CurveSetLabel& label) {
  return {"   CURVE SET: " + label.CurveSetId, "SPECIES NAME: " + label.Species,
          "  LIFE STAGE: " + label.LifeStage, "  CONDITIONS: " + label.Conditions, ""};
}

// The caller brings the headings and pictures, so that different outputs can share the table.
// GrossPicture must take two numbers, and WuaPicture four.
Lines WuaTableLines(const WuaDataBlock& table, const WuaColumns& columns) {
  Lines lines = {"     Number of Flows:" + NumberText(Count(table.Flows)),
                 "Number of Curve Sets:" + NumberText(Count(table.CurveSets)), "",
                 "---------- FLOWS ----------", std::string(columns.GrossHeading)};
  for (int row = 0; row < Count(table.Flows); ++row) {
    lines.push_back(FormatPicture(columns.GrossPicture, {table.Flows[row], table.GrossAreas[row]}));
  }
  AppendLines(lines, {"", "--------- CURVE SETS ---------", ""});
  for (const habitat::CurveSetResult& set : table.CurveSets)
    AddCurveSet(lines, table, set, columns);
  return lines;
}

Lines WuaReport(const SeriesSetup& setup) {
  // The views in WuaColumns point at string literals, which live as long as the program, so the
  // constant can be handed on freely.
  constexpr WuaColumns kColumns{"       FLOW     GROSS AREA", "########.## ###########.##",
                                "       FLOW    GROSS AREA          WUA   % of GROSS",
                                "########.## ##########.## #########.##    ######.##"};
  Lines lines = {"WUA/Species Information:",
                 DateTimeStamp(),
                 "",
                 "ZEP FILE: " + setup.WuaSourceFileName,
                 "NOTES:",
                 setup.Wua.Sources.JobNotes,
                 ReportRule()};
  AppendLines(lines, WuaTableLines(setup.Wua, kColumns));
  return lines;
}

Lines ResultsReport(const SeriesSetup& setup, const std::string& setup_file_name,
                    bool with_habitat) {
  const std::string rule = ReportRule();
  Lines lines = StreamflowHead(setup.Streamflow, setup_file_name);
  lines.push_back("WUA/Species Criteria file: " + setup.WuaSourceFileName);
  AppendLines(lines, SpeciesLines(setup));
  lines.push_back(rule);
  // Starts at series 0, the natural flow. SeriesCount is one more than the number of releases, so
  // a set-up without releases still reports that one series.
  for (int series = 0; series < setup.SeriesCount(); ++series) {
    AddSeriesDurations(lines, setup, series, with_habitat);
  }
  AppendLines(lines, {rule, "FLOW DURATION TABLE - RELEASE by PERCENTILE"});
  AddReleaseTable(lines, setup, SeriesKind::kFlow);
  lines.push_back(rule);
  // Without habitat the report ends after the flow table. The species lines are repeated here to
  // say whose habitat the second table shows.
  if (with_habitat) {
    AppendLines(lines, {rule, "HABITAT DURATION TABLE - RELEASE by PERCENTILE"});
    AppendLines(lines, SpeciesLines(setup));
    AddReleaseTable(lines, setup, SeriesKind::kHabitat);
    lines.push_back(rule);
  }
  AppendLines(lines, {rule, ""});
  return lines;
}

Lines TableReachLines(const FlowMatrix& matrix, const TableReach& reach) {
  // An empty list adds nothing to a report, so callers can append the result without a test.
  if (reach.Below == 0 && reach.Above == 0) return {};
  const std::string units = LowerCase(matrix.Shape().RowUnits);
  const auto counted = [&](int count) {
    // The singular is made by dropping the last letter of the unit: "days" gives "day" for a count
    // of 1 and stays "days" for 3.
    return NumberText(count) + " " + (count == 1 ? units.substr(0, units.size() - 1) : units);
  };
  Lines lines = {"FLOWS BEYOND THE WUA TABLE OF" + NumberText(reach.TableLowest) + " TO" +
                 NumberText(reach.TableHighest) + " CFS:"};
  if (reach.Below > 0) {
    lines.push_back(counted(reach.Below) + " below it, down to" + NumberText(reach.Lowest) +
                    " cfs.");
  }
  if (reach.Above > 0) {
    lines.push_back(counted(reach.Above) + " above it, up to" + NumberText(reach.Highest) +
                    " cfs.");
  }
  // Ceiled needs a gross area at both ends of the table. With one at a single end the plain
  // sentence is used, though RateFlows still applies that one ceiling.
  lines.push_back(reach.Ceiled
                      ? " Their WUA follows the end pieces, at most the gross area at that end."
                      : " Their WUA follows the end pieces of the table.");
  return lines;
}

TableReach SeriesReach(const SeriesSetup& setup, int series) {
  const Result<HabitatCurve, CurveFault> curve = FitHabitatCurve(setup);
  // A curve that cannot be fitted gives a reach with both counts at 0, for which TableReachLines
  // writes nothing.
  if (!curve) return {};
  // The curve is fitted and the flows are simulated again on each call, so the counts follow the
  // set-up's present data.
  return ReachBeyondTable(*curve, DataValues(setup.Streamflow, SimulateFlows(setup, series)));
}

std::string MatrixDescription(const FlowMatrix& matrix) {
  return "Streamflow Data Matrix: " + MatrixSizeText(matrix);
}

std::string ReportRule() { return Repeat('-', 78); }

}  // namespace vardune::flowseries
