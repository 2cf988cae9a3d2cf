/*
 * Runs the conveyance calculation for the active sections, fits regressions through the levels
 * found, and saves both. The run works on an EditedLevels set, while an observer logs each section
 * to the console and gathers failures and short notes. Then come the regression, the offer to drop
 * poor fits, the settling of levels and the save, in that order, as each step uses what the one
 * before left in the results. The caller's notes are filled only after a successful save, so the
 * Status column never speaks of levels that were not stored.
 */
#include "models/vdkmsq/process_wsls.h"

#include <functional>
#include <span>
#include <utility>
#include <vector>

#include "hydraulics/editors/level_saving.h"
#include "hydraulics/lib/calibration_flows.h"
#include "hydraulics/lib/levels.h"
#include "models/lib/level_fits.h"
#include "toolkit/graph/page.h"
#include "toolkit/lowlevel/console.h"
#include "toolkit/lowlevel/input.h"
#include "toolkit/lowlevel/text_screen.h"
#include "toolkit/text/masks.h"
#include "toolkit/text/numbers.h"
#include "toolkit/text/texts.h"

namespace vardune::models::vdkmsq {
namespace {

using enum ConveyanceStatusCode;

// What the run's log says of a status, and the same in the few characters that the worksheet's
// Status column has for it, beside the SZF warning.
struct StatusWords {
  std::string_view Log;
  std::string_view Note;
};

// The texts are string literals, so the views stay valid after the call. kOk has an empty note,
// which leaves the worksheet's column blank.
StatusWords WordsFor(ConveyanceStatusCode status) {
  switch (status) {
    case kOk:
      return {"OK.", ""};
    case kCancelled:
      return {"Aborted.", "Aborted"};
    case kZeroLevel:
      return {"One or more WSLs equalled zero.", "A WSL equalled zero"};
    case kAboveLowBank:
      return {"One or more WSLs higher than low bank.", "A WSL above low bank"};
    case kAboveHighBank:
      return {"One or more WSLs higher than HIGH bank.", "A WSL above HIGH bank"};
    case kNoConvergence:
      return {"Stuck after 20 iterations.", "Stuck after 20 iterations"};
    case kTableAboveBanks:
      return {"WSL interpolation table above banks.", "Table above banks"};
  }
  // Reached by a status that has no case above, so that the log still gets a word for it.
  return {"other", "other"};
}

// The SZF warning is added whatever the outcome, even to "OK." or "Skipped.", whenever the
// section's SZF differs from its thalweg.
void ShowSectionOutcome(const ModelApp& app, int number, std::string_view text, bool failed) {
  const ColorRoles& colors = app.Ui.Colors;
  const CrossSectionRecord& section = app.Data.Study.Section(number);
  ConsoleWrite(" xs" + SpacedNumber(number), colors.FieldColor);
  ConsoleLine(std::string(text) + (section.Szf != section.Thalweg ? " SZF <> Thalweg." : ""),
              failed ? colors.AccentColor3 : colors.FieldColor);
}

// A level above a bank is still a level that was found, so both bank statuses count as success
// here and stay out of the list of failures.
bool IsFailure(ConveyanceStatusCode status) {
  return status != kOk && status != kAboveLowBank && status != kAboveHighBank;
}

// `failures` gathers the sections, by number, whose levels failed at some flow; `notes` the short
// status of each section.
ConveyanceObserver ConsoleObserver(const ModelApp& app,
                                   std::vector<std::pair<int, ConveyanceStatusCode>>& failures,
                                   SectionNotes& notes) {
  // The callbacks keep references to app, failures and notes, so all three must outlive the run.
  // Notes must already have an entry for each section, as the callbacks assign by index and do not
  // append.
  return {.Finished =
              [&app, &failures, &notes](int number, ConveyanceStatusCode status) {
                // The colour follows a stricter rule than IsFailure: a level above the HIGH bank
                // is shown in the accent colour but is not gathered as a failure.
                ShowSectionOutcome(app, number, WordsFor(status).Log,
                                   status != kOk && status != kAboveLowBank);
                if (IsFailure(status)) failures.emplace_back(number, status);
                // Sections are numbered from 1 and notes from 0, so section 3 writes notes[2].
                notes[number - 1] = WordsFor(status).Note;
              },
          .Uncalibrated =
              [&app, &notes](int number) {
                // Any key but Esc skips the section. The result goes back to the run, where false
                // stands for the abort that the notice offers.
                const bool skip =
                    ShowNotice(app.Ui, {"Your Calibration Stage or Given Flow for XS #" +
                                            NumberText(number) +
                                            " equals zero. Hit a key to skip this XS or <ESC> to "
                                            "abort...",
                                        9,
                                        60,
                                        {100, 2}}) != key::kEsc;
                ShowSectionOutcome(app, number, skip ? "Skipped." : WordsFor(kCancelled).Log, true);
                notes[number - 1] = skip ? "Skipped" : WordsFor(kCancelled).Note;
                return skip;
              },
          .Skipped =
              [&app, &notes](int number) {
                ShowSectionOutcome(app, number, "Skipped.", true);
                notes[number - 1] = "Skipped";
              },
          .Cancelled = EscapePressed};
}

// A fit that floods far above the banks at the last calibration flow is of no use.
void OfferToDiscardPoorFit(const Ui& ui, Study& study, int number) {
  CrossSectionRecord& section = study.Section(number);
  // The last calibration flow has index count - 1, so there must be at least one;
  // ProcessAndSaveWsls returns early when the count is 0.
  const float flow = study.Header.CalibrationFlows[study.Header.CalibrationFlowCount - 1];
  const float level = hydraulics::RatingLevel(section, WslMethod::kConveyanceRegression, flow);
  // A level of 0 is passed over without a question, as is one no higher than the highest credible
  // level.
  if (level == 0 || level <= HighestCredibleLevel(section)) return;
  const std::string question =
      "   Cross-section #" + SpacedNumber(number) + TrimText(section.SectionName) +
      " high bank =" + NumberText(section.HighPoint) +
      ". Channel Conveyance *Regression* WSL for flow" + NumberText(flow) + " = " +
      TrimLeft(FormatField(level, "######.##")) + ". " + kLineBreak +
      "   Channel Conveyance Regression Coefficients are a poor fit. Recommend discarding "
      "Regression for this cross-section. Would you like to discard (reset) CC Regression "
      "Coefficients for this cross-section, <Y>es or <N>o?";
  if (AskNotice(ui, {question, 8, 60, {100, 2}}) == Answer::kYes) {
    // Setting both coefficients to 0 is the reset. It changes the study passed in, so it has to
    // come before that study is settled and saved.
    section.ConveyanceFitA = section.ConveyanceFitB = 0;
  }
}

// The fits through the levels that remain where the search failed at some flows: each such section
// with the flows that its fit leaves out.
void TellFitsWithoutFailedFlows(const Ui& ui, const Study& study, const hydraulics::WslTable& table,
                                std::span<const std::pair<int, ConveyanceStatusCode>> failures) {
  std::string text;
  const std::vector<float> flows = hydraulics::CalibrationFlowList(study.Header);
  for (const auto& [number, status] : failures) {
    const std::vector<int> left_out = FlowsLeftOutOfConveyanceFit(study, table, number);
    // A section may have failed and still have no flow left out of its fit; it then gets no line.
    if (left_out.empty()) continue;
    text += kLineBreak + std::string("   XS #") + NumberText(number) + ", " +
            std::string(WordsFor(status).Log) + " Left out:";
    // Here flow is an index into the calibration flows and not a discharge: 2 prints the third
    // flow of the list.
    for (const int flow : left_out) text += " " + TrimLeft(FormatField(flows[flow], "########.##"));
  }
  if (text.empty()) return;
  ShowNotice(ui, {"   These Channel Conveyance regressions are fitted through the WSLs that were "
                  "found, without the flows left out:" +
                      text + kLineBreak + "   Hit key...",
                  8,
                  76,
                  {100, 2}});
}

}  // namespace

RunOutcome ProcessAndSaveWsls(ModelApp& app, const ActiveSections& active, SectionNotes& notes) {
  const Ui& ui = app.Ui;
  // Blank entries are set before the first return, so the caller finds one for each section
  // however the run ends.
  notes.assign(app.Data.Study.Sections.size(), "");
  if (app.Data.Study.Header.CalibrationFlowCount == 0) {
    ShowNotice(ui, {"   You don't have any Calibration Flows to process WSLs and regression "
                    "coefficients. Hit a key... ",
                    6, 60});
    return RunOutcome::kNoFlows;
  }
  ShowGraphHeading(ui, "Calculating Channel Conveyance WSLS for Calibration Flows...");
  HideCursor();
  FlushKeyboard();
  hydraulics::EditedLevels results{app.Data.Study, app.Levels};
  std::vector<std::pair<int, ConveyanceStatusCode>> failures;
  // The run's notes collect here and are moved to the caller after saving. The size must match the
  // sections, since the observer writes to said[number - 1].
  SectionNotes said(notes.size());
  if (!ProcessConveyanceWsls(results.Study, results.Table, active,
                             ConsoleObserver(app, failures, said))) {
    ShowRunCancelled();
    return RunOutcome::kNothingSaved;
  }
  ConsoleLine(Repeat(kRuleCharacter, kScreenColumns), ui.Colors.ShadowColor);
  ConsoleLine("Done calculating WSLs. Hit any key to continue...", ui.Colors.FieldColor);
  // Waits so that the log of the sections can be read before the regression writes further lines
  // and questions.
  ReadKeyCode();

  ConsoleLine("Calculating Channel Conveyance regression coefficients...", ui.Colors.FieldColor);
  // std::bind_front stores copies of its arguments; std::cref makes it hold a reference to ui
  // instead.
  RegressConveyanceWsls(results.Study, results.Table, active,
                        std::bind_front(GoOnAfterFitFailure, std::cref(ui)));
  // Goes through all sections, not just the active ones, so a poor fit from earlier can also be
  // offered for discarding.
  for (int number = 1; number <= results.Study.CrossSectionCount(); ++number) {
    OfferToDiscardPoorFit(ui, results.Study, number);
  }
  // Settling follows the questions above, so that it works with the coefficients the user chose to
  // keep.
  hydraulics::SettleLevels(results.Study, results.Table, hydraulics::kConveyanceMethods);
  if (!SaveEditedLevels(ui, app.Data, app.Levels, results)) return RunOutcome::kNothingSaved;
  TellFitsWithoutFailedFlows(ui, results.Study, results.Table, failures);
  notes = std::move(said);
  return RunOutcome::kSaved;
}

}  // namespace vardune::models::vdkmsq
