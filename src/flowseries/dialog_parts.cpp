/*
 * Wraps notices, prompts and file lists in the forms that several commands share. The warnings
 * about flows not yet set up only build their text and go through ContinueAnyway, which adds the
 * question. AskWholeNumber and ChooseImportFile give nullopt when the user leaves a prompt, and
 * ChooseImportFile also updates the caller's ImportPlace on the way.
 */
#include "flowseries/dialog_parts.h"

#include "toolkit/lowlevel/console.h"
#include "toolkit/text/numbers.h"
#include "toolkit/ui/prompts.h"

namespace vardune::flowseries {
namespace {

constexpr int kWidestOverwritten = 2;  // The field editor never inserts in a field this narrow.
constexpr const char* kUseOperationalOptions =
    "or leave and run Operational Options in the Options Menu.";

}  // namespace

// Any answer other than Yes counts as not going on.
bool ContinueAnyway(const Ui& ui, const std::string& text) {
  return AskNotice(ui, {text + "\xFE   Continue anyway, <Y>es or <N>o?", 12, 60}) == Answer::kYes;
}

bool ContinueWithoutReleases(const Ui& ui) {
  return ContinueAnyway(ui, std::string("   You haven't set up your Release Flows. You may proceed "
                                        "and just process Natural Flow and Habitat Durations, ") +
                                kUseOperationalOptions);
}

bool ContinueWithoutDiversion(const Ui& ui, std::string_view without) {
  return ContinueAnyway(ui,
                        "   You haven't set up your Diversion Flows. You may proceed and process " +
                            std::string(without) + " them, " + kUseOperationalOptions);
}

bool Confirm(const Ui& ui, const std::string& question, int row) {
  return AskNotice(ui, {question, row}) == Answer::kYes;
}

// `keys` has to be in upper case, since the pressed key is raised before the search. Zero and
// negative codes are kept from the cast, which could turn them into a letter: -191 would come out
// as 'A'.
KeyCode AskChoice(const Ui& ui, const Notice& box, std::string_view keys) {
  while (true) {
    const KeyCode pressed = key::Upper(ShowNotice(ui, box));
    if (pressed == key::kEsc ||
        (pressed > 0 && keys.find(static_cast<char>(pressed)) != std::string_view::npos)) {
      return pressed;
    }
  }
}

void ShowIntroduction(const Ui& ui, std::string_view title, const Lines& explanation) {
  ClearScreen();
  HideCursor();
  FastPrint(title, 1, 1, kWhite);
  FastPrint(Repeat(kRuleCharacter, kScreenColumns), 2, 1, ui.Colors.ShadowColor);
  // The cursor goes below the rule before the console prints. Without an explanation it still
  // waits on row 3 for the caller's own lines.
  MoveCursor(3, 1);
  SetConsoleColor(ui.Colors.FieldColor);
  for (const std::string& line : explanation) ConsoleLine(line);
}

std::optional<int> AskWholeNumber(const Ui& ui, std::string_view prompt, int row, int digits,
                                  int value) {
  FastPrint(prompt, row, 1, ui.Colors.FieldColor);
  const Field field{row, Count(prompt) + 1, Repeat('#', digits), ui.Colors.AccentColor4};
  // One or two digits are edited as text. Wider fields go through a float, which holds whole
  // numbers exactly up to 16,777,216 and so any number of seven digits.
  if (digits <= kWidestOverwritten) {
    // With the 1 right-aligned, typing a 1 before it would give November for January.
    while (true) {
      // Each round starts from `value` again, not from the rejected text.
      const auto entry = EditField(field, IntToText(value));
      if (entry.Key == key::kEsc) return std::nullopt;
      const std::optional<double> number = ParseTypedNumber(entry.Value);
      if (number) return NearestInt(*number);
      ShowNotice(ui, {" " + entry.Value + " is not a number. ", 8, 0, Tone{100, 2}});
    }
  }
  const auto entry = EditField(field, static_cast<float>(value));
  if (entry.Key == key::kEsc) return std::nullopt;
  return NearestInt(entry.Value);
}

std::optional<std::string> ChooseImportFile(const Ui& ui, ImportPlace& place,
                                            std::string_view path_title,
                                            std::string_view list_title, AskMask ask_mask) {
  const auto path = EditPath(ui, place.Path.empty() ? ui.DataPath : place.Path, path_title);
  if (!path) return std::nullopt;
  const auto mask = ask_mask == AskMask::kYes ? EditFileMask(ui, place.Mask) : place.Mask;
  if (!mask) return std::nullopt;
  // The mask is remembered as soon as it is accepted, the path only once a file is picked. Leaving
  // the file list therefore keeps the new mask and the old path.
  place.Mask = *mask;
  const auto name = PickFile(ui, list_title, *path, *mask);
  if (!name) return std::nullopt;
  place.Path = *path;
  // The two are joined as they stand, so the path must bring its own closing separator.
  return *path + *name;
}

ReportDialog QuentalReportDialog(std::string default_name, std::string path_title) {
  ReportDialog dialog{.SavingText = "Saving Report File: "};
  dialog.Naming.DefaultName = std::move(default_name);
  dialog.Naming.PathTitle = std::move(path_title);
  dialog.Naming.Invalid.Text = " is not a valid filename. ";
  dialog.FileError.Beep = {300, 1};
  dialog.Review.PrintError = PrintingError();
  dialog.Review.GoesOnAfterPrintError = true;
  return dialog;
}

Notice PrintingError() { return {" PRINTING ERROR. ", 6, 0, {100, 2}}; }

}  // namespace vardune::flowseries
