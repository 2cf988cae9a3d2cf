/*
 * Builds the report as plain text lines, one block per cross-section. SectionCheck writes the
 * elevations and the warnings for the whole section, then has SetCheck add a part for each used
 * set. The verdict on a set comes from FindSetProblems, which compares stage and water level, and
 * goes on to the flows and the single points only if the set has velocities. The study is only
 * read, so its calculated flows and extremes must be up to date beforehand.
 */
#include "fielddata/lib/problem_report.h"

#include <algorithm>

#include "toolkit/data/derived_values.h"
#include "toolkit/data/report_head.h"
#include "toolkit/text/masks.h"
#include "toolkit/text/numbers.h"
#include "toolkit/text/texts.h"

namespace vardune::fielddata {
namespace {

// A measured discharge may be a quarter off the best estimate.
constexpr float kLowestFlowRatio = 0.75F;
constexpr float kHighestFlowRatio = 1.25F;

// NumberText leads a positive number with a blank, which suits the text after an equals sign but
// not the inside of parentheses.
std::string Plain(float value) { return TrimLeft(NumberText(value)); }

std::string Rounded(float value, std::string_view mask) {
  return TrimLeft(FormatField(value, mask));
}

Lines FlowProblems(const CrossSectionRecord& section, int set_number) {
  const float given = section.GivenFlow[set_number - 1];
  const float calculated = section.CalcFlow[set_number - 1];
  // Without a valid calibration set the flows are not compared at all; a given flow of 0 gets a
  // line of its own besides.
  if (!HasCalibrationSet(section, set_number)) {
    Lines problems{"You have Vels but CalSet is not valid: Stage =" +
                   NumberText(section.CalStage[set_number - 1]) +
                   ", Given Flow =" + NumberText(given)};
    if (given == 0) problems.push_back("Given Flow equals zero.");
    return problems;
  }
  // Both limits are included: for a given flow of 100, calculated flows from 75 to 125 pass and
  // 126 is reported.
  const float ratio = calculated / given;
  if (ratio >= kLowestFlowRatio && ratio <= kHighestFlowRatio) return {};
  return {"Poor match of Given Flow (" + Plain(given) + ") to Calculated Flow (" +
          Rounded(calculated, "########.###") + ")"};
}

Lines WaterLevelProblems(const CrossSectionRecord& section, int set_number) {
  const float wsl = section.SetWsl[set_number - 1];
  // Either of these two ends the check, since a wrong level would only bring a line for point
  // after point.
  if (wsl == 0) return {"WSEL is zero."};
  if (wsl < section.Thalweg) return {"WSEL less than Thalweg."};
  Lines problems;
  for (int index = 0; index < section.PointCount(); ++index) {
    const PointRecord& point = section.Points[index];
    const float depth = wsl - point.Elevation;
    const float velocity = point.Velocities[set_number - 1];
    const std::string name =
        "Point" + NumberText(index + 1) + " (x =" + NumberText(point.Station) + ")";
    // At a level of 10, a point at 8.5 is 1.5 deep and needs a velocity, one at 10.5 must not have
    // a positive one, and one at exactly 10 passes either way.
    if (depth > 0 && velocity == 0) {
      problems.push_back(name + " is UNDER water (depth = " + Rounded(depth, "######.##") +
                         ") but has no Vel reading.");
    } else if (depth < 0 && velocity > 0) {
      problems.push_back(name + " is OUT OF water but has a Vel reading (" + Plain(velocity) + ")");
    }
  }
  return problems;
}

Lines SetCheck(const CrossSectionRecord& section, int set_number) {
  const int set = set_number - 1;
  const float given = section.GivenFlow[set];
  const float calculated = section.CalcFlow[set];
  Lines lines{">------------  CAL/VEL SET" + NumberText(set_number) + "  ------------<",
              "          Stage = " + Rounded(section.CalStage[set], "########.##"),
              "           WSEL = " + Rounded(section.SetWsl[set], "########.##"),
              "     Given Flow = " + Rounded(given, "#########.##"),
              "Calculated Flow = " + Rounded(calculated, "#########.##")};
  // The ratio is left out unless both flows are positive, which also keeps a given flow of 0 from
  // dividing.
  if (given > 0 && calculated > 0) {
    lines.push_back("CalcFlow/GivenFlow ratio = " + Rounded(calculated / given, "######.##"));
  }
  lines.push_back("");
  const Lines problems = FindSetProblems(section, set_number);
  AppendLines(lines, problems.empty() ? Lines{"Cal/Vel Set OK"} : problems);
  lines.push_back("");
  return lines;
}

// " 1 3"
std::string NumbersText(const std::vector<int>& numbers) {
  std::string text;
  for (const int number : numbers) text += NumberText(number);
  return text;
}

// " 2   Active CalSets: 1 3"
std::string CountAndNumbers(const std::vector<int>& numbers, std::string_view label) {
  std::string text = NumberText(Count(numbers));
  // With no sets the text is the count alone, without the label.
  if (!numbers.empty()) text += std::string(label) + NumbersText(numbers);
  return text;
}

// Habitat and the models read a level at or below 0 as none, so the survey needs a datum below its
// water: best moved before any model runs.
Lines DatumWarnings(const CrossSectionRecord& section) {
  std::vector<int> low_points;
  for (int index = 0; index < section.PointCount(); ++index) {
    // Here 0 itself counts, unlike for the stages below, because a bed at 0 is a real elevation.
    if (section.Points[index].Elevation <= 0) low_points.push_back(index + 1);
  }
  // A stage of 0 is none.
  std::vector<int> low_sets;
  for (int set = 0; set < kSetCount; ++set) {
    if (section.CalStage[set] < 0 || section.SetWsl[set] < 0) low_sets.push_back(set + 1);
  }
  Lines lines;
  if (!low_points.empty()) {
    lines.push_back("WARNING: Bed Elevations at or below 0 at Points:" + NumbersText(low_points));
  }
  if (!low_sets.empty()) {
    lines.push_back("WARNING: Given Stage or WSEL below 0 in CalSets:" + NumbersText(low_sets));
  }
  // The advice and the blank line follow only when there is a warning, so other sections get no
  // gap here.
  if (!lines.empty()) {
    AppendLines(lines,
                {"Levels at or below 0 are read as none: move the datum below the bed.", ""});
  }
  return lines;
}

Lines SectionCheck(const Study& study, int number) {
  const CrossSectionRecord& section = study.Section(number);
  Lines lines{SectionHeading(study, number),
              "Number of Points =" + NumberText(section.PointCount()),
              "",
              "      Thalweg Elevation =" + NumberText(section.Thalweg),
              "Highest Point Elevation =" + NumberText(section.HighPoint),
              "  Lowest Bank Elevation =" + NumberText(section.LowBank),
              "          SZF Elevation =" + NumberText(section.Szf)};
  // Section 1 has no neighbour downstream; the test of number comes first so that Section(0) is
  // never asked for.
  if (number > 1 && section.Szf < study.Section(number - 1).Szf) {
    lines.push_back("SZF *less* than at previous (downstream) XS");
  }
  lines.push_back("");
  AppendLines(lines, DatumWarnings(section));

  lines.push_back("Number of Stage/Discharge CalSets  =" +
                  CountAndNumbers(CalibrationSetNumbers(section), "   Active CalSets:"));
  const float highest_stage = std::ranges::max(section.CalStage);
  // Stages that are all 0 stand for none and must not warn: with a low bank at -2, 0 would
  // otherwise count as above it.
  if (highest_stage > 0 && highest_stage > section.LowBank) {
    AppendLines(lines, {"WARNING: One or more Given Stages greater than Low Bank.", ""});
  }
  lines.push_back("          Number of Velocity Sets  =" +
                  CountAndNumbers(VelocitySetNumbers(section), "   Active VelSets:"));
  lines.push_back("");

  for (const int set_number : UsedSetNumbers(section)) {
    AppendLines(lines, SetCheck(section, set_number));
  }
  lines.push_back(PageRule());
  return lines;
}

}  // namespace

Lines FindSetProblems(const CrossSectionRecord& section, int set_number) {
  const float stage = section.CalStage[set_number - 1];
  const float wsl = section.SetWsl[set_number - 1];
  Lines problems;
  // The comparison is exact, so any difference in the stored values is reported, however small.
  if (stage != wsl) {
    problems.push_back("Stage (" + Plain(stage) + ") not equal to WSEL (" + Plain(wsl) + ")");
  }
  // A set without velocities has only its stage compared; a missing velocity is no problem there.
  if (HasVelocitySet(section, set_number)) {
    AppendLines(problems, FlowProblems(section, set_number));
    AppendLines(problems, WaterLevelProblems(section, set_number));
  }
  return problems;
}

Lines ProblemCheckReport(const Study& study) {
  Lines lines;
  for (int number = 1; number <= study.CrossSectionCount(); ++number) {
    AppendLines(lines, SectionCheck(study, number));
  }
  return lines;
}

}  // namespace vardune::fielddata
