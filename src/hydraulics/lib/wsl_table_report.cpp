/*
 * Builds text tables of water levels with one column per method, grouped by cross-section or by
 * flow. Both builders first collect the places, pairs of section and flow, that count for a table,
 * and from these derive the methods that get a column. The same method list then drives the
 * heading and the level lines, which keeps the columns in step. Nothing is stored between calls,
 * and the study and table are only read.
 */
#include "hydraulics/lib/wsl_table_report.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "hydraulics/lib/levels.h"
#include "hydraulics/lib/method_names.h"
#include "toolkit/data/study.h"
#include "toolkit/text/masks.h"
#include "toolkit/text/numbers.h"
#include "toolkit/text/texts.h"

namespace vardune::hydraulics {
namespace {

constexpr char kDivider[] = " \xB3 ";

using Places = std::vector<LevelIndex>;
using Methods = std::vector<WslMethod>;

// Methods are numbered from 1 and headings from 0: the conveyance method, number 3, takes
// Headings[2]. Only values from kWslMethods may come here, since the result is used as an index
// without a check.
int MethodIndex(WslMethod method) { return static_cast<int>(method) - 1; }

// Keeps a section whose record holds no listed method from reaching MethodIndex.
bool IsMethod(WslMethod method) { return std::ranges::count(kWslMethods, method) > 0; }

std::string MethodName(WslMethod method) {
  if (method == WslMethod::kCalibrationStage) return "Calibration Stage/Discharge";
  return WslMethodName(method, "*WSL Method not set*");
}

// The result runs section by section and, within a section, in flow order; WslTablesBySection
// prints its lines in that order.
Places PlacesWhere(const Study& study, auto wanted) {
  Places places;
  for (int section = 0; section < study.CrossSectionCount(); ++section) {
    for (int flow = 0; flow < study.Header.CalibrationFlowCount; ++flow) {
      if (wanted(LevelIndex{section, flow})) places.push_back({section, flow});
    }
  }
  return places;
}

// A rating is enough to give a method its column, even where none of the places has a level. The
// columns follow the order of kWslMethods, and an empty list of places gives none, except with
// kBackwaterOnly, whose two columns are fixed.
Methods MethodsToShow(const Study& study, const WslTable& table, const Places& places,
                      WslColumns columns) {
  if (columns == WslColumns::kBackwaterOnly) {
    return {WslMethod::kBackwater, WslMethod::kBackwaterRegression};
  }
  Methods methods;
  std::ranges::copy_if(kWslMethods, std::back_inserter(methods), [&](WslMethod method) {
    return std::ranges::any_of(places, [&](LevelIndex at) {
      return HasRating(study.Sections[at.Section], method) ||
             TabulatedLevel(study, table, at, method) > 0;
    });
  });
  return methods;
}

std::string HeadingLine(const std::string& first, const WslTableLayout& layout,
                        const Methods& methods) {
  std::string line = first + kDivider;
  for (const WslMethod method : methods) line += layout.Headings[MethodIndex(method)];
  return TrimRight(line);
}

std::string LevelsLine(const std::string& first, const WslTableLayout& layout,
                       const Methods& methods, auto level_by) {
  std::string line = first + kDivider;
  for (const WslMethod method : methods) {
    const float level = level_by(method);
    // A missing level is filled with blanks as wide as the mask, so that the columns after it stay
    // in place. Each column takes the mask's width plus two blanks, which the layout's heading
    // texts have to match.
    line += level > 0 ? FormatField(level, layout.LevelMask) : Blanks(Count(layout.LevelMask));
    line += "  ";
  }
  return TrimRight(line);
}

}  // namespace

Lines WslTablesBySection(const Study& study, const WslTable& table, const WslTableLayout& layout,
                         WslColumns columns) {
  Lines lines;
  for (int index = 0; index < study.CrossSectionCount(); ++index) {
    const CrossSectionRecord& section = study.Sections[index];
    const Places places = PlacesWhere(study, [&](LevelIndex at) { return at.Section == index; });
    // A section with no listed method falls through to MethodsToShow and gets a column for each
    // method that has something to show.
    const Methods methods = columns == WslColumns::kChosenMethod && IsMethod(section.WslMethod)
                                ? Methods{section.WslMethod}
                                : MethodsToShow(study, table, places, columns);
    lines.push_back("WSL table for XS #" + SpacedNumber(index + 1) + TrimText(section.SectionName) +
                    "    SZF =" + NumberText(section.Szf));
    if (layout.NamesMethod) lines.push_back("WSL Method: " + MethodName(section.WslMethod));
    lines.push_back(layout.Rule);
    lines.push_back(HeadingLine(PadLeft("FLOW", Count(layout.LevelMask)), layout, methods));
    for (const LevelIndex at : places) {
      lines.push_back(LevelsLine(
          FormatField(study.Header.CalibrationFlows[at.Flow], layout.LevelMask), layout, methods,
          [&](WslMethod method) { return TabulatedLevel(study, table, at, method); }));
    }
    lines.emplace_back();
  }
  return lines;
}

Lines WslTablesByFlow(const Study& study, const WslTable& table, const WslTableLayout& layout,
                      WslColumns columns) {
  Lines lines;
  for (int flow = 0; flow < study.Header.CalibrationFlowCount; ++flow) {
    const Places counted = PlacesWhere(study, [&](LevelIndex at) {
      // With three flows and a level typed only at the third, kWithLevels gives Direct a column in
      // the third table alone, while kWithLevelsAtAnyFlow gives it one in all three. A method with
      // a rating appears in each table either way, because HasRating does not depend on the flow.
      return at.Flow == flow || columns == WslColumns::kWithLevelsAtAnyFlow;
    });
    const Methods methods = MethodsToShow(study, table, counted, columns);
    lines.push_back("WSL table for Calibration Flow:" +
                    NumberText(study.Header.CalibrationFlows[flow]));
    lines.push_back(layout.Rule);
    lines.push_back(HeadingLine("  XS            ", layout, methods));
    for (int index = 0; index < study.CrossSectionCount(); ++index) {
      const CrossSectionRecord& section = study.Sections[index];
      const auto level_by = [&](WslMethod method) {
        // Sections with different methods share this table, so each row fills only the column of
        // its own method and returns 0, printed as blanks, for the rest.
        const bool hidden = columns == WslColumns::kChosenMethod && method != section.WslMethod;
        return hidden ? 0 : TabulatedLevel(study, table, {index, flow}, method);
      };
      lines.push_back(
          LevelsLine(FormatPicture("### ", {index + 1}) + FitText(section.SectionName, kNameLength),
                     layout, methods, level_by));
    }
    lines.emplace_back();
  }
  return lines;
}

std::string WaterLevelsRule(int left, int right) {
  return Repeat(kRuleCharacter, left) + " Water Surface Levels " + Repeat(kRuleCharacter, right);
}

}  // namespace vardune::hydraulics
