/*
 * Handles the two sides of attribute matching: the study's codes and names, and the attribute of
 * each curve set that is to use them. EditAttributes runs the study's worksheet and drops computed
 * results if anything changed. AssignAttributes writes the matches into app.Job: MatchAll first
 * lets MatchByName settle what it can, then MatchByHand asks about the indices that are left.
 * EditThenAskToSave surrounds the whole matching.
 */
#include "habitat/attributes.h"

#include <set>

#include "fielddata/attribute_sheet/attributes_worksheet.h"
#include "habitat/job_saving.h"
#include "habitat/lib/attribute_match.h"
#include "platform/disk/files.h"
#include "toolkit/data/report_head.h"
#include "toolkit/lowlevel/console.h"
#include "toolkit/lowlevel/input.h"
#include "toolkit/text/numbers.h"
#include "toolkit/text/run_time_error.h"
#include "toolkit/text/texts.h"
#include "toolkit/ui/report_dialog.h"

namespace vardune::habitat {
namespace {

// For display only; MatchAttribute is given the header with the names as they were entered.
std::string ShownName(const std::string& name) { return UpperCase(TrimText(name)); }

// Of the curve sets in use, sorted, on one line.
std::string AttributeNames(const HabitatApp& app) {
  // The set both sorts the names and drops repeats, as several curve sets often share one
  // attribute name.
  std::set<std::string> names;
  for (int index : UsedCurveSets(app.Job, app.Library)) {
    const CurveSetRecord& set = app.Library.CurveSets[index];
    for (Variable attribute : {kAttribute1, kAttribute2}) {
      if (set.HasCurve(attribute)) names.insert(set.AttributeName(attribute));
    }
  }
  // A curve whose attribute has no name would otherwise add a stray gap. From COVER, COVER and an
  // empty name, the line becomes COVER and two spaces.
  names.erase("");
  std::string line;
  for (const std::string& name : names) line += name + "  ";
  return line;
}

void DrawHeader(const HabitatApp& app) {
  const ColorRoles& colors = app.Ui.Colors;
  const HeaderRecord& header = app.Data.Study.Header;
  ShowReportTitle(app.Ui, "Assign Data File Attributes to Curve Set Attributes:");
  ConsoleLine("VDK Data File: " + app.Data.DataFileName, colors.AccentColor1);
  ConsoleLines({"VDK Data file Attribute #1: " + ShownName(header.AttributeName1),
                "VDK Data file Attribute #2: " + ShownName(header.AttributeName2)},
               colors.FieldColor);
  ConsoleLine(PageRule(), colors.ShadowColor);
  ConsoleLine("Curve Set File: " + app.CurveLibraryName(), colors.AccentColor1);
  ConsoleLines({"Active Curve Sets contain the following Attribute Names:", AttributeNames(app)},
               colors.FieldColor);
  ConsoleLine(PageRule(), colors.ShadowColor);
}

// Returns the indices of the curve sets that have to be matched by hand.
std::vector<int> MatchByName(HabitatApp& app) {
  std::vector<int> open;
  for (int index = 0; index < app.Library.CurveSetCount(); ++index) {
    CurveSelection& selection = app.Job.Selections[index];
    const CurveSetRecord& set = app.Library.CurveSets[index];
    // Cleared before the tests below, so that a curve set that is not used, or rates no attribute,
    // does not keep an old assignment.
    selection.AttributeAssignment = AttributeAssignment::kNone;
    if (!selection.CurveSetUsed || !RatedAttribute(selection, set)) continue;
    selection.AttributeAssignment = MatchAttribute(app.Data.Study.Header, selection, set);
    // Values below kNone count as unmatched too, so the order of the enumerators matters. Such a
    // value stays in the selection until AskForMatch replaces it.
    if (selection.AttributeAssignment <= AttributeAssignment::kNone) open.push_back(index);
  }
  return open;
}

// False after Esc.
bool AskForMatch(HabitatApp& app, int index) {
  const ColorRoles& colors = app.Ui.Colors;
  const HeaderRecord& header = app.Data.Study.Header;
  const CurveSetRecord& set = app.Library.CurveSets[index];
  CurveSelection& selection = app.Job.Selections[index];
  // Dereferenced without a test: the index must come from MatchByName, which lists only curve sets
  // that rate an attribute.
  const Variable attribute = *RatedAttribute(selection, set);

  // Drawn again for each curve set, so that every question stands below the names it refers to.
  DrawHeader(app);
  ConsoleLines({"Curve Set #" + NumberText(index + 1) + "   ID: " + set.Label.CurveSetId,
                set.Label.Species + "  " + set.Label.LifeStage + "  " + set.Label.Conditions,
                std::string("Curve Set Attribute #") + (attribute == kAttribute1 ? "1" : "2") +
                    " Name: " + set.AttributeName(attribute)},
               colors.FieldColor);
  ConsoleLines({"   Does this Curve Set Attribute Variable match VDK data file",
                "Attribute <1> " + ShownName(header.AttributeName1) + ", or Attribute <2> " +
                    ShownName(header.AttributeName2) + "?"},
               colors.AccentColor1);
  ConsoleLine("   Choose <1>, <2> or <ESC> to cancel...", colors.AccentColor3);
  const KeyCode choice = ReadKeyFromSet("12");
  if (choice == key::kEsc) return false;
  // Esc has been dealt with, so any key other than 1 means the second attribute.
  selection.AttributeAssignment =
      choice == '1' ? AttributeAssignment::kFirst : AttributeAssignment::kSecond;
  return true;
}

void MatchByHand(HabitatApp& app, const std::vector<int>& open) {
  const ColorRoles& colors = app.Ui.Colors;
  ConsoleLines({"   Problem(s) encountered matching Attribute Names from Active Curve Sets",
                "to VDK Data File Attribute Names. "},
               colors.AccentColor3);
  ConsoleLines({"   If you have not run Choose Curve Sets and Variables you should do that. ",
                "Otherwise, you must manually select which Curve Set Attribute variables match",
                "your VDK data file Attributes.",
                "   You can edit VDK data file Attribute Names in TANBRIK or you can edit",
                "Curve Set Attribute Names in SOLVIGAN.",
                "   Hit <ESC> to return to Main Menu or other key to manually match Curve",
                "Set Attributes to VDK data file Attributes..."},
               colors.FieldColor);
  // Esc here leaves all the listed curve sets as MatchByName left them.
  if (ReadKeyCode() == key::kEsc) return;
  for (int index : open) {
    // Answers already given are kept. With curve sets 2, 5 and 7 open and Esc at 5, set 2 is
    // assigned while 5 and 7 stay unmatched, and the closing notice is not shown.
    if (!AskForMatch(app, index)) return;
  }
  ShowNotice(app.Ui, {"   Done. All Attributes assigned. You will not need to return to Assign "
                      "Attributes unless you change Curve Sets to use, Curve Set Attributes to use "
                      "or load another Curve Set file. Hit key...",
                      8,
                      60,
                      {},
                      NoticeStyle::kInfo});
}

void MatchAll(HabitatApp& app) {
  DrawHeader(app);
  // Holds unless an attribute turns out to be in use; the text is replaced below once every name
  // has found its match.
  Lines verdict = {"   No Attributes from active Curve Sets are being used. If you wish to",
                   "use Curve Set Attribute variables, run Choose Curve Sets and variables.",
                   "   Hit key to return to Main Menu..."};
  if (UsesAnyAttribute(app.Job, app.Library)) {
    const std::vector<int> open = MatchByName(app);
    // MatchByHand shows its own messages and reads its own keys, so the verdict and the final key
    // are skipped.
    if (!open.empty()) return MatchByHand(app, open);
    verdict = {"   No problems encountered. All Attributes Names from Active Curve Sets match",
               "a single VDK data file Attribute Name. Hit key to return to Main Menu..."};
  }
  ConsoleLines(verdict, app.Ui.Colors.AccentColor1);
  ReadKeyCode();
}

}  // namespace

void EditAttributes(HabitatApp& app) {
  // A copy, not a reference: the worksheet edits the header in place, and the comparison below
  // needs the old names.
  const HeaderRecord before = app.Data.Study.Header;
  const bool codes_saved = fielddata::AttributesWorksheet(app.Ui, app.Data);
  // Codes and names are tested separately, since a changed name alone also makes old results
  // wrong.
  if (!codes_saved && app.Data.Study.Header == before) return;
  app.WuaResultsCurrent = false;
  // The file name is derived from the job's, so without a job file there is nothing to remove. The
  // flag is cleared first, and so holds even if the removal raises an error.
  if (app.HasJobFile()) OrRaise(RemoveFile(FlowWuaFileName(app.JobFileName)));
}

void AssignAttributes(HabitatApp& app) {
  // With no curve set in use there is nothing to match, and the job is left untouched.
  if (UsedCurveSets(app.Job, app.Library).empty()) {
    ShowNotice(app.Ui, {"   You don't have any active Curve Sets. Run Curve Sets and Variables in "
                        "Setup Menu... ",
                        8, 60});
    return;
  }
  EditThenAskToSave(app, [&] { MatchAll(app); });
}

}  // namespace vardune::habitat
