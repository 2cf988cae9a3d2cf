/*
 * Lets the user edit a job's reach set-up in a worksheet that works on a copy of the job.
 * EditReachSetup builds a ReachSheet, has LayOut and AddCommands fill in its callbacks, and hands
 * the sheet to RunWorksheet. Typed values, type changes and the on/off switch all change the copy
 * and then pass through Recompute, which brings the derived columns into line. Leave checks the
 * copy and writes it back to the program's job. The callbacks hold references into the ReachSheet,
 * so it has to outlive the worksheet run.
 */
#include "habitat/reach_worksheet.h"

#include <algorithm>

#include "graphs/reach_plan/reach_plan.h"
#include "habitat/job_saving.h"
#include "habitat/lib/job_defaults.h"
#include "habitat/lib/job_reach.h"
#include "habitat/lib/job_report.h"
#include "hydraulics/reach_sheet/reach_entry.h"
#include "toolkit/text/texts.h"
#include "toolkit/ui/notice.h"
#include "toolkit/ui/screen.h"
#include "toolkit/ui/text_printing.h"

namespace vardune::habitat {
namespace {

using enum hydraulics::ReachColumn;
// The numbering goes on from ReachColumn, so a cell's column can be compared with either enum.
// LayOut appends the Status heading last, in keeping with kStatusColumn.
enum DerivedColumn { kLengthColumn = kPercentColumn + 1, kEndPositionColumn, kStatusColumn };

struct ReachSheet {
  HabitatApp& App;
  habitat::Job Job = App.Job;  // Nothing reaches the program's job before it is accepted.
  // Stays set while the sheet is open, even after Alt-R or Alt-J replaces the reaches. Leave looks
  // at it only when the copy differs from the program's job.
  bool DistanceEdited = false;
  Worksheet Sheet;

  bool UsesBackwaterLevels() const {
    return std::ranges::count(App.Data.Study.Sections, WslMethod::kBackwater,
                              &CrossSectionRecord::WslMethod) > 0;
  }
};

// Returns a reference so that SetValue can write through it. A column it does not test for falls
// through to ReachLength, so callers must deal with the name, end position and status columns
// themselves.
float& ValueAt(ReachRecord& reach, int column) {
  if (column == kDistanceColumn) return reach.ReachDistance;
  if (column == kWeightColumn) return reach.ReachWeight;
  return column == kPercentColumn ? reach.ReachPercent : reach.ReachLength;
}

// Of the active cross-sections: one that is off keeps its percent but has no part of the reach.
float PercentageSum(const Job& job) {
  // Added up in double, so that the rounding of many float percents does not pile up before the
  // sum is checked.
  double sum = 0;
  for (const ReachRecord& reach : job.Reaches) {
    if (reach.ReachActive) sum += reach.ReachPercent;
  }
  return static_cast<float>(sum);
}

void Recompute(ReachSheet& reach) {
  if (RecomputeReach(reach.Job.Reaches, reach.Job.JobReachCalcType)) return;
  // The caller has already changed the copy, and on opening no sheet has been drawn yet, so the
  // sheet is drawn before the notice goes over it.
  DrawWorksheet(reach.App.Ui, reach.Sheet);
  ShowNotice(reach.App.Ui, {"   Less than two cross-sections are active. Unable to calculate "
                            "WeightFactors, Distances and Percentages. Hit key...",
                            9, 66, Tone{100, 2}});
}

// The cursor goes to the column that the type takes as input: the percent for kPercentages,
// otherwise the weight.
void UseType(ReachSheet& reach, ReachCalcType type) {
  reach.Job.JobReachCalcType = type;
  reach.Sheet.Cursor.Column = type == ReachCalcType::kPercentages ? kPercentColumn : kWeightColumn;
  Recompute(reach);
}

// Takes over the reaches and their type alone; the rest of the working copy keeps its values. Both
// are copied, so a temporary such as DefaultJob's result will do.
void TakeReachOf(ReachSheet& reach, const Job& job) {
  reach.Job.Reaches = job.Reaches;
  UseType(reach, job.JobReachCalcType);
}

// A refused value leaves the reach as it was and returns false. An accepted one is stored before
// Recompute, which derives the other columns from it.
bool SetValue(ReachSheet& reach, Cell cell, float value) {
  if (!hydraulics::AcceptReachValue(reach.App.Ui, cell.Column, value)) return false;
  ValueAt(reach.Job.Reaches[cell.Row], cell.Column) = value;
  reach.DistanceEdited |= cell.Column == kDistanceColumn;
  Recompute(reach);
  return true;
}

// Draws the working copy, so edits not yet accepted show in the graph.
void GraphReachSetup(const ReachSheet& reach) {
  Ui& ui = reach.App.Ui;
  const Job& job = reach.Job;
  if (job.JobSectionCount() < 2) return;
  const std::vector<float> ends = EndPositions(job.Reaches);
  const std::vector<float> distances = DistancesBetweenActive(job.Reaches);
  std::vector<graphs::ReachPiece> pieces;
  float position = 0;
  for (int index : ActiveSections(job)) {
    // The distances are steps from one active cross-section to the next, so they are added up to
    // get positions: steps of 0, 40 and 60 give 0, 40 and 100.
    position += distances[index];
    pieces.push_back({index + 1, position, ends[index]});
  }
  if (Count(pieces) < 2) {
    ShowNotice(ui, {"   Unable to graph Distances, Weight Factors/Percentages. Less than two "
                    "cross-sections. Hit key...",
                    9, 66});
    return;
  }
  graphs::PlotReachStrip(ui, reach.App.Data.Study, std::move(pieces));
  ResetTextScreen(ui);
}

// A study that has no percents yet takes them from the job, in memory, so that the job does not
// pass for a custom one on their account.
void FillMissingPercents(Study& study, const Job& job) {
  // If one cross-section is off, nothing is filled in. Otherwise a percent of exactly 0 counts as
  // missing, and other values in the study stay.
  if (Count(ActiveSections(job)) < job.JobSectionCount()) return;
  for (int index = 0; index < job.JobSectionCount(); ++index) {
    float& percent = study.Sections[index].PercentOfReach;
    if (percent == 0) percent = job.Reaches[index].ReachPercent;
  }
}

// True lets the worksheet close, false keeps it open. The percentage sum is checked first, so a
// sum that is refused keeps the sheet open even when nothing was edited.
bool Leave(ReachSheet& reach) {
  HabitatApp& app = reach.App;
  if (!hydraulics::AcceptPercentageSum(app.Ui, reach.Job.JobReachCalcType,
                                       PercentageSum(reach.Job))) {
    return false;
  }
  if (reach.Job == app.Job) return true;
  if (reach.DistanceEdited && reach.UsesBackwaterLevels()) {
    const Answer answer = AskNotice(
        app.Ui, {"   WARNING: Changing Distance values may invalidate your Step-Backwater WSLs and "
                 "regression coefficients. Continue saving changes, <Y>es or <N>o?",
                 8, 60});
    // No closes the sheet and drops the edits, since the program's job has not been touched yet.
    // Esc goes back to the sheet with the edits still in it.
    if (answer != Answer::kYes) return answer == Answer::kNo;
  }
  app.Job = reach.Job;
  return AskSaveJobChanges(app);
}

// The callbacks capture the local references, but these name members of the ReachSheet and the
// app, which are still there after this function returns.
void LayOut(ReachSheet& reach) {
  Worksheet& sheet = reach.Sheet;
  const Ui& ui = reach.App.Ui;
  Job& job = reach.Job;
  sheet.Title = {"REACH SETUP: Distances, Weighting, Percentages"};
  sheet.Hints = {{"<ALT-M> Method   <ALT-G> Graph", 24, 2},
                 {"<ALT-X> XS on/off    <ALT-R> .VDK defaults    <ALT-J) Job restore", 25, 2}};
  sheet.Columns = hydraulics::ReachColumns();
  sheet.Columns.push_back({.Heading = "    Status    ", .Indent = 3});
  sheet.Rules.Paging.Step = 18;
  sheet.RowCount = [&] { return job.JobSectionCount(); };
  sheet.Get = [&](Cell cell) {
    // The end position has no field in ReachRecord. It is worked out from all reaches at each
    // call, so it cannot go stale after an edit.
    return cell.Column == kEndPositionColumn ? EndPositions(job.Reaches)[cell.Row]
                                             : ValueAt(job.Reaches[cell.Row], cell.Column);
  };
  sheet.GetText = [&](Cell cell) -> std::string {
    if (cell.Column == kNameColumn) return hydraulics::ReachRowName(reach.App.Data.Study, cell.Row);
    return job.Reaches[cell.Row].ReachActive ? "Active" : "NOT Active";
  };
  sheet.AdjustCell = [&](Cell cell, SheetColumn& look) {
    hydraulics::LockDerivedColumn(job.JobReachCalcType, cell.Column, look);
    // Set after the lock, so the shadow colour has the last word in the row of a cross-section
    // that is off.
    if (!job.Reaches[cell.Row].ReachActive) look.Color = ui.Colors.ShadowColor;
  };
  sheet.DrawUnder = [&] {
    hydraulics::DrawReachSums(ui, 23, job.JobReachCalcType, PercentageSum(job),
                              TotalReachLength(job));
  };
}

void AddCommands(ReachSheet& reach) {
  Worksheet& sheet = reach.Sheet;
  HabitatApp& app = reach.App;
  sheet.Commands[key::Alt('X')] = [&] {
    bool& active = reach.Job.Reaches[sheet.Cursor.Row].ReachActive;
    active = !active;
    // Its distance moves to or from the next active cross-section upstream.
    reach.DistanceEdited = true;
    Recompute(reach);
  };
  sheet.Commands[key::Alt('M')] = [&] {
    if (const auto type = hydraulics::AskOtherReachType(app.Ui, reach.Job.JobReachCalcType)) {
      UseType(reach, *type);
    }
  };
  sheet.Commands[key::Alt('R')] = [&] { TakeReachOf(reach, DefaultJob(app.Data)); };
  sheet.Commands[key::Alt('J')] = [&] { TakeReachOf(reach, app.Job); };
  sheet.Commands[key::Alt('P')] = [&] {
    // A printer that fails just ends the printout.
    static_cast<void>(
        PrintSheetTable(app.Ui, ReachTable({app.Data.Study, reach.Job, app.Library})));
  };
  sheet.Commands[key::Alt('G')] = [&] { GraphReachSetup(reach); };
  sheet.Commands[key::kF10] = [&] { Recompute(reach); };
  sheet.Set = [&](Cell cell, float value) { return SetValue(reach, cell, value); };
  sheet.Leave = [&] { return Leave(reach); };
}

}  // namespace

void EditReachSetup(HabitatApp& app) {
  if (app.Job.Reaches.empty()) return;
  ReachSheet reach{app};
  LayOut(reach);
  AddCommands(reach);
  // This can already draw the sheet and show a notice, so the layout must be complete by now.
  UseType(reach, app.Job.JobReachCalcType);
  if (reach.UsesBackwaterLevels()) {
    DrawWorksheet(app.Ui, reach.Sheet);
    ShowNotice(app.Ui,
               {"   Normally you will only edit Weighting Factor/Percent of Reach fields in this "
                "worksheet. However, your data file indicates you are using actual Step-Backwater "
                "WSLs for one or more cross-sections. You *cannot* change Distance with this "
                "method. \xFE   If you wish to change the Distance you must either use another WSL "
                "method (Channel Conveyance, or Log/Log Regression) or return to MORLEX and "
                "re-process the Step-Backwater model with new Distances.",
                8,
                68,
                {},
                NoticeStyle::kInfo});
  }
  RunWorksheet(app.Ui, reach.Sheet);
  // Works from the program's job and not from the copy, so edits that were dropped do not get into
  // the study.
  FillMissingPercents(app.Data.Study, app.Job);
}

}  // namespace vardune::habitat
