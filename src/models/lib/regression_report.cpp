/*
 * Builds the report as a list of text lines: a heading, a table of fit statistics with a row for
 * each section, and then a block for each section with its relations and a comparison flow by
 * flow. Two helpers write the table and the blocks, and the FlowSource passed to them chooses
 * between the fit to the given flows and the one to the calculated flows. The second appears only
 * when the header asks for the dual rating method. The coefficients are read from the stored
 * ratings, and the study is not changed.
 */
#include "models/lib/regression_report.h"

#include <algorithm>
#include <string>

#include "hydraulics/lib/stage_discharge.h"
#include "toolkit/data/derived_values.h"
#include "toolkit/data/report_head.h"
#include "toolkit/text/masks.h"
#include "toolkit/text/numbers.h"
#include "toolkit/text/texts.h"

namespace vardune::models {
namespace {

using hydraulics::FlowSource;

// The picture pads to a fixed width, which would leave gaps inside a formula, so the blanks in
// front go: 12.5 becomes "12.50000".
std::string Coefficient(float value) { return TrimLeft(FormatPicture("######.#####", {value})); }

// The heading and the picture below are matched by hand, column for column, so a change of width
// in one needs the same in the other. N counts the sets that took part in the fit, which can be
// fewer than the section's calibration sets.
void AddStatistics(Lines& lines, const Study& study, FlowSource source) {
  lines.push_back(PageRule());
  lines.push_back(" XS  Name           N         A         B  MeanErr(%)   Variance     Std.Dev");
  for (int number = 1; number <= study.CrossSectionCount(); ++number) {
    const CrossSectionRecord& section = study.Section(number);
    const hydraulics::PowerLaw law = StoredRating(section, source).Flow;
    const hydraulics::FitStatistics errors = RatingStatistics(section, source);
    lines.push_back(FormatPicture(
        "###  \\          \\ ### ####.#### ####.####   ####.#### #####.#### #####.#####",
        {number, TrimText(section.SectionName), Count(FittedSets(section, source)), law.A, law.B,
         errors.MeanError, errors.Variance, errors.StandardDeviation}));
  }
}

// Both sources use the same SZF, that of the section; only the coefficients and the flows compared
// differ.
void AddRelations(Lines& lines, const CrossSectionRecord& section, FlowSource source) {
  const hydraulics::RatingFit fit = StoredRating(section, source);
  const std::string szf = TrimLeft(FormatPicture("######.####", {section.Szf}));
  lines.insert(lines.end(), {"   FLOW = " + Coefficient(fit.Flow.A) + " * (Stage - " + szf +
                                 ") ** " + Coefficient(fit.Flow.B),
                             "  STAGE = " + Coefficient(fit.Stage.A) + " * Flow ** " +
                                 Coefficient(fit.Stage.B) + " + " + szf,
                             "",
                             source == FlowSource::kGiven ? "  GivenFlow    Predicted      Ratio"
                                                          : "   CalcFlow    Predicted      Ratio",
                             "  ---------------------------------"});
  const std::vector<int> fitted = FittedSets(section, source);
  // Gathered apart and added after the loop, so that the sets left out do not break up the table
  // of predictions.
  Lines left_out;
  for (const int set : CalibrationSetNumbers(section)) {
    const float flow = FlowsOf(section, source)[set - 1];
    if (std::ranges::count(fitted, set) == 0) {
      // The flow alone decides the wording: a set that has one is put down to its level, the
      // others to the missing flow.
      const bool has_flow = flow > 0;
      left_out.push_back("  Left out: set" + NumberText(set) + ", flow" + NumberText(flow) +
                         (has_flow ? ", at or below the SZF" : ", without a flow"));
      continue;
    }
    // With A = 10, B = 2, an SZF of 95 and a stage of 97, the depth is 2 and the prediction 10 *
    // 2^2 = 40. A flow of 42 then gives a ratio of 1.05; above 1 the fit predicts too little.
    // Where the relation gives no value, prediction and ratio are both printed as 0.
    const float predicted = fit.Flow.At(section.CalStage[set - 1] - section.Szf).value_or(0);
    const float ratio = predicted == 0 ? 0 : FiniteOrZero(flow / predicted);
    lines.push_back(FormatPicture("#######.###  #######.###  ####.####", {flow, predicted, ratio}) +
                    "   ");
  }
  AppendLines(lines, left_out);
}

}  // namespace

Lines RegressionReport(const CommonDataSet& data) {
  const Study& study = data.Study;
  const bool dual = study.Header.DualSdrMethod;
  Lines lines = {data.DataFileName,
                 DateTimeStamp(),
                 "",
                 TrimText(study.Header.Title1),
                 TrimText(study.Header.Title2),
                 "",
                 "Stage/Flow Regression Statistics"};
  AddStatistics(lines, study, FlowSource::kGiven);
  // The same switch governs the second table here and the second block of relations of each
  // section below, so the two parts of the report agree.
  if (dual) {
    lines.insert(lines.end(), {"", "DUAL-RATING CURVE Stage/Flow Regression Statistics"});
    AddStatistics(lines, study, FlowSource::kCalculated);
  }
  lines.insert(lines.end(), {"", PageRule(), "", "REGRESSION RESULTS:", ""});
  for (int number = 1; number <= study.CrossSectionCount(); ++number) {
    const CrossSectionRecord& section = study.Section(number);
    lines.insert(
        lines.end(),
        {"XSEC #" + FormatPicture("###", {number}) + "  " + TrimText(section.SectionName),
         FormatPicture("SZF = ######.###", {section.Szf}), "", "Log/log Functions (Given Flows):"});
    AddRelations(lines, section, FlowSource::kGiven);
    if (dual) {
      lines.insert(lines.end(),
                   {"", "Log/Log Function: Calculated Flows Dual-SDR Method (IOC8=2)"});
      AddRelations(lines, section, FlowSource::kCalculated);
    }
    lines.insert(lines.end(), {"", PageRule()});
  }
  return lines;
}

}  // namespace vardune::models
