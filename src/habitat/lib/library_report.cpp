/*
 * Lists a curve library as text, either as a summary of all its curve sets or as one set with its
 * data pairs. Both start with the same library lines and describe a set through SetLines;
 * CurveSetReport then adds a table in which each variable has a column and each row holds the
 * pairs of one index.
 */
#include "habitat/lib/library_report.h"

#include "toolkit/data/report_head.h"
#include "toolkit/text/masks.h"
#include "toolkit/text/numbers.h"
#include "toolkit/text/texts.h"

namespace vardune::habitat {
namespace {

Lines LibraryLines(const CurveLibrary& library, const std::string& library_name) {
  return {"FILENAME: " + library_name + "   ", library.LibraryTitle1, library.LibraryTitle2,
          PageRule()};
}

// Velocity and depth have fixed names, while attributes take theirs from the curve set.
std::string VariableName(const CurveSetRecord& set, Variable variable) {
  if (variable == kVelocity) return "VELOCITY";
  return variable == kDepth ? "DEPTH" : set.AttributeName(variable);
}

// `indent` stands before the life stage and the conditions.
Lines SetLines(const CurveSetRecord& set, const std::string& indent) {
  const CurveSetLabel& label = set.Label;
  Lines lines = {"Curve Set ID: " + label.CurveSetId, "Species Name: " + label.Species};
  if (!label.LifeStage.empty()) lines.push_back(indent + "Life Stage: " + label.LifeStage);
  if (!label.Conditions.empty()) lines.push_back(indent + "Conditions: " + label.Conditions);
  lines.emplace_back();
  for (int number = 1; number <= set.AttributeCount; ++number) {
    const std::string& name = set.AttributeName(number == 1 ? kAttribute1 : kAttribute2);
    lines.push_back("Attribute" + NumberText(number) + " Name: " + PadRight(name, kNameLength));
  }
  for (Variable variable : kVariables) {
    // A variable without a curve gets no count line, though PairsRow still keeps a column for it.
    if (!set.HasCurve(variable)) continue;
    lines.push_back("   Number of " + VariableName(set, variable) +
                    " data pairs:" + NumberText(Count(set.Curves[variable])));
  }
  lines.push_back(PageRule());
  return lines;
}

std::string PairsRow(const CurveSetRecord& set, int row) {
  std::string line;
  for (Variable variable : kVariables) {
    const std::string_view picture = variable == kVelocity ? "#####.##  ##.###" : "####.##  ##.###";
    const CurvePairs& curve = set.Curves[variable];
    // Curves may differ in length, so a shorter one is filled with blanks as wide as its picture
    // to hold the later columns in place. With 3 velocity pairs and 5 depth pairs, rows 3 and 4
    // begin with 16 blanks.
    line += row < Count(curve) ? FormatPicture(picture, {curve[row].Value, curve[row].Suitability})
                               : Blanks(Count(picture));
    line += " \xB3 ";
  }
  return line;
}

}  // namespace

Lines CurveFileSummary(const CurveLibrary& library, const std::string& library_name) {
  Lines lines = LibraryLines(library, library_name);
  lines.emplace_back();
  for (const CurveSetRecord& set : library.CurveSets) {
    AppendLines(lines, SetLines(set, ""));
    lines.emplace_back();
  }
  return lines;
}

// `set_index` counts from 0 and must name a curve set of the library; it is not checked here.
Lines CurveSetReport(const CurveLibrary& library, const std::string& library_name, int set_index) {
  const CurveSetRecord& set = library.CurveSets[set_index];
  std::string heading =
      "   VELOCITY           DEPTH           " + PadRight(set.SetAttributeName1, kNameLength);
  // The first attribute's name is in the heading whatever the count, the second's just when the
  // set has two.
  if (set.AttributeCount == 2) heading += "      " + set.SetAttributeName2;

  Lines lines = LibraryLines(library, library_name);
  AppendLines(lines, SetLines(set, "  "));
  AppendLines(lines, {"", "", heading});
  for (int row = 0; row < set.CurveRowCount(); ++row) lines.push_back(PairsRow(set, row));
  return lines;
}

}  // namespace vardune::habitat
