/*
 * Turns an overlay into the lines of two reports, and a single set-up into the text shown on the
 * screen. The matrices have a column for each file and a row for each release flow of the union;
 * SeriesColumns looks up the file's curve for the row and puts dashes where there is none. Series
 * 0 is the natural flow, so series n belongs to ReleaseFlows[n - 1].
 */
#include "graphs/lib/overlay_reports.h"

#include "flowseries/lib/reports.h"
#include "toolkit/text/masks.h"
#include "toolkit/text/numbers.h"
#include "toolkit/text/paths.h"

namespace vardune::graphs {
namespace {

using flowseries::kNaturalSeries;
using flowseries::ReportRule;
using flowseries::SeriesKind;
using flowseries::SeriesSetup;

constexpr int kLineWidth = 80;
constexpr int kColumnWidth = 13;
// This picture and the dashes below are both 13 characters wide, like kColumnWidth, so that they
// line up under the file names.
constexpr std::string_view kColumnPicture = " #########.##";
constexpr std::string_view kNoSuchRelease = "        ---- ";

std::string PaddedName(const std::string& path) {
  return PadRight(FileNameOf(path), kOverlayNameWidth);
}

Lines StreamflowLines(const flowseries::FlowMatrix& matrix) {
  // Makes sense only where the columns are months, so it is used for that orientation alone: 60
  // columns make 5 years.
  const int years = matrix.ColumnCount() / flowseries::kMonthsInYear;
  const std::string orientation = matrix.Orientation == flowseries::Orientation::kDaysByMonths
                                      ? "Day by Month by " + NumberText(years) + " years"
                                      : OrientationText(matrix);
  return {"Streamflow Data Orientation: " + orientation,
          "Data Points (non-missing values):" + NumberText(PointCount(matrix))};
}

Lines MethodLines(const SeriesSetup& setup) {
  return {"Interpolation Method: " + MethodName(setup.InterpolationMethod),
          "Extrapolation Method: " + MethodName(setup.ExtrapolationMethod)};
}

Lines ReleaseLines(const SeriesSetup& setup, int indent) {
  const std::vector<float>& releases = setup.ReleaseFlows;
  Lines lines = {"Number of Release Flows:" + NumberText(Count(releases))};
  // An empty list has no front or back, so the line with the count stands alone.
  if (releases.empty()) return lines;
  AppendLines(lines, {Blanks(indent) + "MINIMUM:" + FlowField(releases.front()),
                      Blanks(indent) + "MAXIMUM:" + FlowField(releases.back())});
  return lines;
}

void AddSettings(Lines& lines, const std::string& path, const SeriesSetup& setup) {
  AppendLines(lines, {"Time Series filename: " + PaddedName(path),
                      TrimText(setup.Streamflow.FlowDataTitle), setup.Wua.Sources.JobNotes});
  AppendLines(lines, StreamflowLines(setup.Streamflow));
  AppendLines(lines, {"Curve Set:", ActiveCurveSetText(setup, kLineWidth)});
  AppendLines(lines, MethodLines(setup));
  AppendLines(lines, {"Diversion Minimum:" + FlowField(setup.DiversionMin),
                      "Diversion Maximum:" + FlowField(setup.DiversionMax)});
  AppendLines(lines, ReleaseLines(setup, 0));
  // An empty line parts this file from what follows.
  lines.emplace_back();
}

std::string NameColumns(const Overlay& overlay) {
  std::string line;
  // Names are set to the right, as the numbers below them are. One of 12 characters still leaves a
  // blank before it.
  for (const std::string& path : overlay.Paths) line += PadLeft(FileNameOf(path), kColumnWidth);
  return line;
}

// One column for each set-up: `value_of` its duration curve, or dashes where it lacks the series.
std::string SeriesColumns(const Overlay& overlay, SeriesKind kind, int series,
                          const auto& value_of) {
  std::string line;
  for (int study = 0; study < Count(overlay.Paths); ++study) {
    const auto curve = FindDuration(overlay.Data, study, kind, series);
    // `value_of` is called only with a curve that was found, so it need not check for a missing
    // one.
    line += curve ? FormatPicture(kColumnPicture, {value_of(*curve)}) : std::string(kNoSuchRelease);
  }
  return line;
}

void AddMeans(Lines& lines, const Overlay& overlay, SeriesKind kind, const std::string& title) {
  // The blanks leave room for the row names, which are 13 characters wide too, " NATURAL FLOW"
  // included.
  AppendLines(lines, {ReportRule(), title, "", Blanks(kColumnWidth) + NameColumns(overlay), ""});
  const auto mean = [](const flowseries::DurationCurve& curve) { return curve.Mean; };
  // Starts with the natural flow, which has no entry in ReleaseFlows. Series 1 then reads
  // ReleaseFlows[0], so LastSeries must not exceed the number of release flows.
  for (int series = 0; series <= overlay.Data.LastSeries(); ++series) {
    const std::string name =
        series == kNaturalSeries
            ? " NATURAL FLOW"
            : FormatPicture(kColumnPicture, {overlay.Data.ReleaseFlows[series - 1]});
    AppendLines(lines, {name + SeriesColumns(overlay, kind, series, mean), ""});
  }
}

}  // namespace

std::string FlowField(float flow) { return FormatField(flow, "########.##"); }

Lines SetupInformation(const std::string& path, const SeriesSetup& setup) {
  Lines lines = {"Time Series (.YLK) filename: " + path, TrimText(setup.Streamflow.FlowDataTitle),
                 setup.Wua.Sources.JobNotes, ""};
  AppendLines(lines, StreamflowLines(setup.Streamflow));
  AppendLines(lines, {"Active Curve Set: ", ActiveCurveSetText(setup, kLineWidth)});
  AppendLines(lines, MethodLines(setup));
  // Trimmed so that the number follows its text directly; the files report keeps the fixed width
  // instead.
  AppendLines(lines, {"Diversion Minimum: " + TrimLeft(FlowField(setup.DiversionMin)),
                      "Diversion Maximum: " + TrimLeft(FlowField(setup.DiversionMax))});
  AppendLines(lines, ReleaseLines(setup, 4));
  return lines;
}

Lines OverlayFilesReport(const Overlay& overlay) {
  Lines lines = {"Time Series File Information:", DateTimeStamp(), ReportRule(), ""};
  for (int study = 0; study < Count(overlay.Paths); ++study) {
    AddSettings(lines, overlay.Paths[study], overlay.Data.Studies[study].Setup);
  }
  AppendLines(lines, {"", "Release Flow Matrix:", "", NameColumns(overlay), ""});
  // The step before use makes the first release series 1, so this matrix has no row for the
  // natural flow.
  int series = kNaturalSeries;
  for (const float release : overlay.Data.ReleaseFlows) {
    // Prints the release itself and uses the curve just to see whether the file has it. With 10
    // and 20 in the union, a file that has a curve for 20 alone shows dashes in the first row and
    // 20.00 in the second.
    lines.push_back(
        SeriesColumns(overlay, SeriesKind::kFlow, ++series, [=](const auto&) { return release; }));
  }
  AppendLines(lines, {ReportRule(), ""});
  return lines;
}

Lines OverlaySummaryReport(const Overlay& overlay) {
  Lines lines = {"Summary Statistics Report:", DateTimeStamp(), ReportRule(), "",
                 "Time Series Files:"};
  // Lists the names one below the other, in the order of the columns in both matrices.
  for (const std::string& path : overlay.Paths) lines.push_back(PaddedName(path));
  AddMeans(lines, overlay, SeriesKind::kFlow, "Average Flow Matrix:");
  AddMeans(lines, overlay, SeriesKind::kHabitat, "Average Weighted Usable Area Matrix:");
  AppendLines(lines, {ReportRule(), ""});
  return lines;
}

}  // namespace vardune::graphs
