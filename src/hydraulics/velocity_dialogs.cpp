/*
 * Steps the user through velocity settings one question at a time, writing each answer straight
 * into the header or cross-section it was given. Two public dialogues each build a list of steps;
 * RunSteps walks it by the key that a step returns, with Enter going on, Up going back and Esc
 * leaving. The steps share a Dialog and rest on three askers, Choose, EditNumber and AskYesOrNo.
 * Esc undoes nothing, so answers given before it stay. Later steps depend on earlier ones: the
 * algorithm bears on the method and the method on the set.
 */
#include "hydraulics/velocity_dialogs.h"

#include <algorithm>

#include "hydraulics/context_help.h"
#include "hydraulics/lib/beta_control.h"
#include "hydraulics/lib/method_names.h"
#include "hydraulics/lib/velocity_setup.h"
#include "toolkit/data/derived_values.h"
#include "toolkit/lowlevel/input.h"
#include "toolkit/lowlevel/text_screen.h"
#include "toolkit/text/lines.h"
#include "toolkit/text/numbers.h"
#include "toolkit/text/texts.h"
#include "toolkit/ui/field_editor.h"
#include "toolkit/ui/notice.h"

namespace vardune::hydraulics {
namespace {

constexpr Tone kRefusal{100, 2};

// Holds references to the caller's screen, header and redraw function, so these must outlive it.
// Global tells the set-up table's dialogue from the worksheet's and shifts rows, columns and
// wording to suit the screen beneath.
struct Dialog {
  const vardune::Ui& Ui;
  HeaderRecord& Header;
  const std::function<void()>& Redraw;
  bool Global;
};

// Asks for one setting and returns the key that ended it.
using Step = std::function<KeyCode()>;

// Up goes a step back, and Esc leaves.
void RunSteps(const std::vector<Step>& steps, int first = 0) {
  for (int step = first; step < Count(steps);) {
    const KeyCode pressed = steps[step]();
    if (pressed == key::kEsc) return;
    // Up at the first step asks it again, since the index is held at 0; a key other than Up and
    // Esc goes on, and passing the last step ends the loop.
    step = pressed == key::kUp ? std::max(step - 1, 0) : step + 1;
  }
}

// The last two steps are BMAX and the BETA control.
void RunStepsUntilBmaxIsSet(const Dialog& dialog, const std::vector<Step>& steps,
                            float smallest_bmax, const std::string& warning) {
  RunSteps(steps);
  // BMAX is judged only after the BETA control is known, as a zero BMAX matters only to controls
  // that use it. Esc inside the steps does not skip this check; only Esc at the notice leaves BMAX
  // too small.
  while (UsesBmax(dialog.Header.BetaControl) && dialog.Header.BMAX < smallest_bmax) {
    dialog.Redraw();
    const std::string text =
        "   You have indicated you wish to limit the Beta constant in the formula Vel = CellQ ^ "
        "Beta, but your " +
        warning;
    if (ShowNotice(dialog.Ui, {text, 9, 60}) == key::kEsc) return;
    // Starts at BMAX: with ten steps, 10 - 2 = 8 is the index of the ninth. Up from there still
    // reaches the earlier ones.
    RunSteps(steps, Count(steps) - 2);
  }
}

void Explain(const Dialog& dialog, const Lines& lines) {
  const Attribute color = dialog.Ui.Colors.StatusLineColor;
  // Global explanations start a row higher because row 25 is kept for the reminder below; a
  // worksheet explanation of six lines, as in AskMethod, fills rows 20 to 25.
  int row = dialog.Global ? 19 : 20;
  dialog.Redraw();
  ClearRect(FullRows(row, kScreenRows), color);
  for (const std::string& line : lines) FastPrint(line, row++, 1, color);
  if (dialog.Global) {
    FastPrint("This is a global parameter and affects all cross-sections.", 25, 1, color);
  }
}

bool KeepsSetting(KeyCode pressed) {
  return pressed == key::kEnter || pressed == key::kUp || pressed == key::kEsc;
}

// FirstKey is the key of the first text and the others follow in character order, so the list must
// stay short enough for single digits.
struct Choices {
  Lines Texts;
  KeyCode FirstKey = '1';
  int Row = 4;
  int Topic = 0;
};

// Calls `take` with the index of a choice, unless the user keeps the setting.
KeyCode Choose(const Dialog& dialog, const Choices& choices, const std::function<void(int)>& take) {
  Notice menu{.Row = choices.Row, .Style = NoticeStyle::kInfo};
  for (const std::string& text : choices.Texts) {
    if (!menu.Text.empty()) menu.Text += kLineBreak;
    menu.Text += text;
    menu.Width = std::max(menu.Width, Count(text) + 1);
  }
  while (true) {
    const KeyCode pressed = ShowNotice(dialog.Ui, menu);
    if (KeepsSetting(pressed)) return pressed;
    if (pressed == key::kF1) dialog.Ui.ShowFieldHelp(choices.Topic);
    // With '1' as the first key, '3' gives index 2. A key outside the list takes nothing and the
    // menu is shown again.
    if (const int index = pressed - choices.FirstKey; index >= 0 && index < Count(choices.Texts)) {
      take(index);
      return key::kEnter;
    }
  }
}

struct NumberField {
  int Row = 0;
  int Column = 0;
  int Topic = 0;
  std::function<bool(float)> Accepts;  // It says itself why not.
  std::string Mask = kParameterMask;
};

KeyCode EditNumber(const Dialog& dialog, const NumberField& field, float& value) {
  while (true) {
    const auto entry =
        EditField({field.Row, field.Column, field.Mask, dialog.Ui.Colors.FieldColor}, value);
    // Only a changed entry is tested, so a value already stored can be kept by Enter even if it
    // would be refused when typed. A refusal starts the field again from the last accepted value.
    if (entry.Changed && !field.Accepts(entry.Value)) continue;
    // Stored before the key is looked at, so that an entry ended by F1 is still there when help
    // closes.
    value = entry.Value;
    if (entry.Key != key::kF1) return entry.Key;
    dialog.Ui.ShowFieldHelp(field.Topic);
  }
}

// Both bounds are allowed. They are copied into the returned function, which outlives this call.
std::function<bool(float)> Between(float low, float high) {
  return [=](float value) {
    if (value < low || value > high) SpeakerTone(kRefusal);
    return value >= low && value <= high;
  };
}

KeyCode AskYesOrNo(const Dialog& dialog, int column, int topic, bool& setting) {
  FastPrint("Y or N", 4, column, dialog.Ui.Colors.LauncherBarColor);
  while (true) {
    const KeyCode pressed = key::Upper(ReadKeyCode());
    if (KeepsSetting(pressed)) return pressed;
    if (pressed == key::kF1) dialog.Ui.ShowFieldHelp(topic);
    if (pressed == 'Y' || pressed == 'N') {
      setting = pressed == 'Y';
      return key::kEnter;
    }
  }
}

KeyCode AskAlgorithm(const Dialog& dialog, const Lines& explanation) {
  Explain(dialog, explanation);
  const Choices choices{
      {"<1> ... Roughness (Manning's N)       ", "<2> ... Velocity Distribution Factors "},
      '1',
      dialog.Global ? 4 : 3,
      topic::kAlgorithm};
  return Choose(dialog, choices, [&](int index) {
    dialog.Header.VelocityAlgorithm =
        index == 0 ? VelocityAlgorithm::kRoughness : VelocityAlgorithm::kDistributionFactors;
  });
}

KeyCode AskVrc(const Dialog& dialog) {
  Lines explanation = {
      "The Variable Roughness Coefficient (VRC) affects your calculated Ns and Vels.",
      "N=((depth^(2/3))-VRC)*sqr(slope)/vel  <-- ManN algorithm ",
      "N=(vel/(hyrad^(2/3)*(q/convey))/depth^VRC  <-- VDF algorithm",
      "VEL=(depth^(2/3))*sqr(slope)/n*depth^VRC  <-- ManN algorithm ",
      "VEL=(depth^VRC)*n*(hyrad^(2/3))*(q/convey)  <-- VDF algorithm"};
  // The global order pairs the two N formulas, then the two VEL ones; the swap puts both formulas
  // of ManN before both of VDF.
  if (!dialog.Global) std::swap(explanation[2], explanation[3]);
  Explain(dialog, explanation);
  if (!dialog.Global)
    return EditNumber(dialog, {5, 33, topic::kVrc, Between(0, 1)}, dialog.Header.VRC);

  // Between gives the beep and the notice adds the range; an entry of 1.5 gets both and the field
  // opens again.
  const auto accepts = [&](float vrc) {
    if (Between(-1, 1)(vrc)) return true;
    ShowNotice(dialog.Ui, {" Uh Uh. Range is -1.0 to 1.0 ", 16});
    return false;
  };
  return EditNumber(dialog, {4, 33, topic::kVrc, accepts}, dialog.Header.VRC);
}

KeyCode AskBmax(const Dialog& dialog) {
  const std::string formula = "formula of Vel = CellQ ^ B. If you process using the Regression";
  const std::string rest = "and choose BETA Control = 3 or 5 then the BMAX will be applied.";
  Explain(dialog,
          {"The Regression BMAX is an upper limit to your B in the regression",
           dialog.Global ? formula + " method" : formula, dialog.Global ? rest : "Method " + rest});
  return EditNumber(dialog,
                    {dialog.Global ? 4 : 5, dialog.Global ? 61 : 67, topic::kBmax, Between(0, 25)},
                    dialog.Header.BMAX);
}

KeyCode AskBetaControl(const Dialog& dialog) {
  Explain(dialog, {std::string("BETA Control ") + (dialog.Global ? "is" : "affects") +
                       " the B in the regression formula of Vel = CellQ ^ B.",
                   "If you process using the Regression method BETA Control will take effect."});
  // FirstKey is '0' so that the digit typed, the index and the control number agree: '3' gives
  // index 3, which is stored as control 3. This needs the list to start at control 0.
  Choices choices{{}, '0', dialog.Global ? 6 : 7, topic::kBetaControl};
  for (int control = kNoBetaControl; control <= kAverageForSinglesAndLimit; ++control) {
    choices.Texts.push_back("<" + IntToText(control) + ">  " +
                            BetaControlText(control, BetaWording::kDialog));
  }
  return Choose(dialog, choices, [&](int index) { dialog.Header.BetaControl = index; });
}

// Without velocities there is only one way.
void InsistOnDepth(const Dialog& dialog, CrossSectionRecord& section, const std::string& what) {
  // Sets the algorithm as well as the method: distribution factors go with Method 1, which needs
  // velocities, so depth calibration has to run under roughness.
  ShowNotice(dialog.Ui, {"   You have no active Velocity Sets. You must choose the " + what +
                             "Depth (no-vel) Method. Hit key...",
                         9, 68});
  dialog.Header.VelocityAlgorithm = VelocityAlgorithm::kRoughness;
  section.VelocityMethod = VelocityMethod::kDepth;
}

KeyCode AskSectionAlgorithm(const Dialog& dialog, CrossSectionRecord& section) {
  const KeyCode pressed = AskAlgorithm(
      dialog, {"Choose a Velocity ALGORITHM.",
               "Method 1 uses Manning's N, Method 2 uses Velocity Distribution Factors.",
               "The VDF method ignores some parameters.",
               "Ignored are: DualSDR, NMIN, NMAX, BMAX, Regression/Depth and BETA Control.",
               "Used are: Variable Roughness Coefficient and Given N's (if CalcVDF-N is zero.) "});
  // Enter and Up are checked too, since the setting they keep may already be distribution factors.
  if (pressed != key::kEsc && section.VelSetCount == 0 &&
      dialog.Header.VelocityAlgorithm == VelocityAlgorithm::kDistributionFactors) {
    InsistOnDepth(dialog, section, "Roughness Algorithm and ");
  }
  return pressed;
}

KeyCode AskMethod(const Dialog& dialog, CrossSectionRecord& section) {
  // Distribution factors require Method 1, so it is set before the question; Explain then redraws
  // the screen with it and Enter keeps it.
  if (dialog.Header.VelocityAlgorithm == VelocityAlgorithm::kDistributionFactors) {
    section.VelocityMethod = VelocityMethod::kOneVelocity;
  }
  Explain(dialog, {"Choose a Velocity Calculation Method:",
                   "   Method 1 calculates the N from your Calculated WSL, Given Flow (or DualSDR",
                   "Flow) and Vels. If you are using VDFs you must choose Method 1. ",
                   "   Method 2 calcs the N from your Given Vel regression A-coef and B-constant.",
                   "If less than 2 Given Vels at a cell, then Method 1 is used.",
                   "   Method 3 calcs the N as a function of depth."});
  const Choices choices{{"<1> ... 1-vel calibration       ", "<2> ... Regression calibration  ",
                         "<3> ... Depth calibration       "},
                        '1',
                        4,
                        topic::kVelocityMethod};
  const KeyCode pressed = Choose(
      dialog, choices, [&](int index) { section.VelocityMethod = VelocityMethod{index + 1}; });
  // Runs whatever key ended the question, Esc included, because the method may have been set above
  // without an answer.
  if (section.VelSetCount == 0 && section.VelocityMethod != VelocityMethod::kDepth) {
    InsistOnDepth(dialog, section, "");
  }
  return pressed;
}

bool AcceptsSet(const Ui& ui, const CrossSectionRecord& section, float set) {
  if (!Between(1, kSetCount)(set)) return false;
  if (std::ranges::count(UsableSets(section), NearestInt(set)) > 0) return true;
  ShowNotice(ui, {section.VelocityMethod == VelocityMethod::kDepth
                      ? "   Not an active Stage/Discharge pair CalSet. You must choose a set with "
                        "Calibration Stage/Discharge for Depth Calibration."
                      : "There is no Vel data for that set.",
                  9, 63});
  return false;
}

KeyCode AskSet(const Dialog& dialog, CrossSectionRecord& section) {
  RecountVelocitySets(section);  // The set may not suit the method that was just chosen.
  Explain(dialog, {"Select the Velocity Calibration Set you wish to use.",
                   "AVAILABLE VEL SETS:" + UsableSetsText(section)});
  // EditNumber works on floats, so the set goes through a local copy and is rounded back; the mask
  // has room for a single digit.
  auto set = static_cast<float>(section.VelSet);
  const auto accepts = [&](float entry) { return AcceptsSet(dialog.Ui, section, entry); };
  const KeyCode pressed = EditNumber(dialog, {3, 75, topic::kVelocitySet, accepts, "#"}, set);
  section.VelSet = NearestInt(set);
  return pressed;
}

KeyCode AskLimit(const Dialog& dialog, int column, float& limit) {
  Explain(dialog, {"You can limit the range of your N's to a Minimum and Maximum and",
                   "toggle using the limits. The allowable range is 0 to 1."});
  return EditNumber(dialog, {4, column, topic::kNmin, Between(0, 1)}, limit);
}

KeyCode AskUseLimits(const Dialog& dialog, CrossSectionRecord& section) {
  Explain(dialog, {"Hit <Y> to use Nmin/Nmax, hit <N> to ignore them."});
  return AskYesOrNo(dialog, 45, topic::kUseLimits, section.UseNLimits);
}

KeyCode AskUseGivenN(const Dialog& dialog) {
  Explain(dialog, {"You can override individual calculated cell N's by entering Given N values",
                   "in the worksheet. Given N's of zero will be calculated according to your",
                   "chosen Method and Algorithm."});
  return AskYesOrNo(dialog, 75, topic::kGivenN, dialog.Header.UseGivenN);
}

// The steps behind it concern regression only.
KeyCode AskSectionVrc(const Dialog& dialog, const CrossSectionRecord& section) {
  // Reports Esc to end the dialogue when the method is not regression, so Enter after the VRC
  // under depth calibration skips BMAX and the BETA control. Up is passed on so that the way back
  // stays open.
  const KeyCode pressed = AskVrc(dialog);
  return pressed == key::kUp || section.VelocityMethod == VelocityMethod::kRegression ? pressed
                                                                                      : key::kEsc;
}

}  // namespace

// BMAX and the BETA control must stay the last two steps, as the repeat counts back from the end.
// A BMAX below 0.01 counts as unset here.
void EditGlobalVelocityParameter(const Ui& ui, HeaderRecord& header,
                                 const std::function<void()>& redraw) {
  const Dialog dialog{ui, header, redraw, true};
  const Lines algorithms = {"Choose a Velocity ALGORITHM.", "Method 1 uses Manning's N",
                            "Method 2 uses Velocity Distribution Factors."};
  const std::vector<Step> steps = {
      [&] { return AskAlgorithm(dialog, algorithms); },
      [&] { return AskVrc(dialog); },
      [&] { return AskBmax(dialog); },
      [&] { return AskBetaControl(dialog); },
  };
  RunStepsUntilBmaxIsSet(
      dialog, steps, 0.01f,
      "Beta is *ZERO*\xFE   Please enter a Beta value or set BETA Control to not use Beta.");
}

// The order carries meaning: AskMethod reads the algorithm, AskSet tests against the chosen
// method, and AskSectionVrc has to stand just before BMAX so that it can end the dialogue early.
// The lambdas refer to `dialog` and `section`, which live until the steps are done.
void EditVelocityParameters(const Ui& ui, HeaderRecord& header, CrossSectionRecord& section,
                            const std::function<void()>& redraw) {
  const Dialog dialog{ui, header, redraw, false};
  const std::vector<Step> steps = {
      [&] { return AskSectionAlgorithm(dialog, section); },
      [&] { return AskMethod(dialog, section); },
      [&] { return AskSet(dialog, section); },
      [&] { return AskLimit(dialog, 6, section.Nmin); },
      [&] { return AskLimit(dialog, 21, section.Nmax); },
      [&] { return AskUseLimits(dialog, section); },
      [&] { return AskUseGivenN(dialog); },
      [&] { return AskSectionVrc(dialog, section); },
      [&] { return AskBmax(dialog); },
      [&] { return AskBetaControl(dialog); },
  };
  RunStepsUntilBmaxIsSet(dialog, steps, 0.001f,
                         "Beta Maximum (BMAX) is *ZERO*\xFE   Please enter a Beta or set BETA "
                         "Control to not use Beta. Hit key...");
}

// Both results begin with a blank, as callers join them to a label that ends in a colon.
std::string UsableSetsText(const CrossSectionRecord& section) {
  std::string text;
  for (const int number : UsableSets(section)) text += NumberText(number);
  return text.empty() ? " NONE" : text;
}

}  // namespace vardune::hydraulics
