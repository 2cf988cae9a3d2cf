/*
 * Leads the user through a report from its name to its printout. RunReportDialog settles the
 * destination, lets the caller's writer produce the lines, saves them and opens the view and print
 * menu; a caller can also take these steps one by one. A name that belongs to a loaded file is
 * refused before the overwrite question comes up. Notices are copied out of the caller's settings
 * before they are changed, so the same settings can serve again.
 */
#include "toolkit/ui/report_dialog.h"

#include <algorithm>
#include <vector>

#include "platform/disk/files.h"
#include "toolkit/lowlevel/console.h"
#include "toolkit/lowlevel/text_screen.h"
#include "toolkit/text/masks.h"
#include "toolkit/text/paths.h"
#include "toolkit/text/run_time_error.h"
#include "toolkit/ui/prompts.h"
#include "toolkit/ui/viewer.h"

namespace vardune {
namespace {

// One of the keys that the choices offer, as <O>, or Esc; another key asks again. Choices that
// offer no key take any.
KeyCode AskAboutExistingFile(const Ui& ui, const ReportNaming& naming, const std::string& path) {
  Notice question = naming.Choices;
  // Measured before the path is put in front, so a long path does not widen the box.
  if (question.Width == 0) question.Width = Count(question.Text);
  question.Text = naming.Label + path + " already exists. " + kLineBreak + question.Text;
  // Collects the single characters in angle brackets: the default choices give OLN, while <ESC> is
  // passed over because no bracket closes it after one character. Letters must stand in upper case
  // in the text, since the key is raised before it is compared.
  std::string offered;
  for (std::size_t at = question.Text.find('<'); at != std::string::npos;
       at = question.Text.find('<', at + 1)) {
    if (at + 2 < question.Text.size() && question.Text[at + 2] == '>') {
      offered += question.Text[at + 1];
    }
  }
  while (true) {
    const KeyCode choice = key::Upper(ShowNotice(ui, question));
    // The range check comes before the cast, since a larger key code cut down to a char could
    // match an offered letter.
    const bool offered_key = choice >= 0 && choice < 0x80 &&
                             offered.find(static_cast<char>(choice)) != std::string::npos;
    if (choice == key::kEsc || offered.empty() || offered_key) return choice;
  }
}

// Where the report would go, as the prompts last left it.
struct Destination {
  std::string Directory;
  std::string Name;

  std::string Path() const { return Directory + Name; }
};

// Changes the destination as it goes: the directory is kept as soon as its prompt accepts it, the
// name only when the whole path is valid. An empty name, or Esc without EscInNameCancels, goes
// back to the path prompt, which then starts from that directory.
bool AskForDestination(const Ui& ui, const ReportNaming& naming, Destination& destination) {
  while (true) {
    const auto directory = EditPath(ui, destination.Directory, naming.PathTitle);
    if (!directory) return false;
    destination.Directory = *directory;

    const auto name =
        EditReportName(ui, naming.KeepsTypedName ? destination.Name : naming.DefaultName);
    if (name.Key == key::kEsc && naming.EscInNameCancels) return false;
    if (name.Key == key::kEsc || name.Value.empty()) continue;
    if (IsValidFileName(*directory + name.Value)) {
      destination.Name = name.Value;
      return true;
    }
    Notice refusal = naming.Invalid;
    refusal.Text = *directory + name.Value + refusal.Text;
    ShowNotice(ui, refusal);
  }
}

}  // namespace

void RunReportDialog(const Ui& ui, const ReportDialog& dialog, const ReportWriter& write) {
  const std::optional<ReportFile> file = ChooseReportFile(ui, dialog.Naming);
  if (!file) return;
  if (file->LookOnly) {
    ReportReview look = dialog.Review;
    look.ViewsFirst = true;
    ReviewReport(ui, file->Path, look);
    return;
  }
  try {
    const std::optional<Lines> lines = write(file->Path);
    // Both ways out here show nothing more: the writer gave up, or SaveReport has already shown
    // its box. The review stands outside the try, so an error from it is not reported as
    // FileError.
    if (!lines || !SaveReport(ui, dialog, file->Path, *lines)) return;
  } catch (const RunTimeError&) {
    ShowNotice(ui, dialog.FileError);
    return;
  }
  ReviewReport(ui, file->Path, dialog.Review);
}

void ShowReportTitle(const Ui& ui, std::string_view title, int rule_length, char rule) {
  ClearScreen();
  HideCursor();
  ConsoleLine(title, ui.Colors.FieldColor);
  ConsoleLine(Repeat(rule, rule_length), ui.Colors.ShadowColor);
  SetConsoleColor(ui.Colors.FieldColor);
}

std::optional<ReportFile> ChooseReportFile(const Ui& ui, const ReportNaming& naming) {
  const bool offers_look = naming.Choices.Text.find("<L>") != std::string::npos;
  Destination destination{ui.DataPath, naming.DefaultName};
  // Without AlwaysAsks the first pass tries the default name in the data path with no prompt; each
  // later pass, as after a refusal or N, asks.
  for (bool ask = naming.AlwaysAsks;; ask = true) {
    if (ask && !AskForDestination(ui, naming, destination)) return std::nullopt;
    const std::string path = destination.Path();
    if (RefuseStudyFile(ui, path)) continue;
    if (!FileExists(path)) return ReportFile{path};

    const KeyCode choice = AskAboutExistingFile(ui, naming, path);
    if (choice == key::kEsc) return std::nullopt;
    if (choice == 'O') return ReportFile{path};
    // Choices that offer no key accept any, so L counts as a look only where the text holds it.
    if (choice == 'L' && offers_look) {
      if (!naming.AlwaysAsks) return ReportFile{path, true};
      const ScreenKeeper keeper;
      ViewTextFile(ui, path);
    }
  }
}

bool RefuseStudyFile(const Ui& ui, const std::string& path) {
  const auto is_path = [&](const std::string& name) { return IsSameFile(path, name); };
  const std::vector<std::string> loaded = ui.LoadedFiles();
  const auto file = std::ranges::find_if(loaded, is_path);
  std::string whose;
  // The study is tested first, so a file of it is named as the study's even when the loaded list
  // holds it too.
  if (ui.LoadedStudy != nullptr && std::ranges::any_of(ui.LoadedStudy->FileNames(), is_path)) {
    whose = " is a file of the loaded study " + ui.LoadedStudy->DataFileName;
  } else if (file != loaded.end()) {
    whose = " is the loaded file " + *file;
  } else {
    return false;
  }
  ShowNotice(ui, {" " + path + whose + "." + kLineBreak +
                      " No report or export is written over it: choose another name. Hit key...",
                  10, 0, Tone{200, 1}});
  return true;
}

FieldResult<std::string> EditReportName(const Ui& ui, std::string_view name) {
  FastPrint(" Filename: ", 24, 50, ui.Colors.InfoTextColor);
  return EditField({24, 62, TextPicture(12), ui.Colors.FieldColor, false, true}, name);
}

bool SaveReport(const Ui& ui, const ReportDialog& dialog, const std::string& path,
                const Lines& lines) {
  FastPrint(dialog.SavingText + path, dialog.SavingRow, 1, ui.Colors.FieldColor);
  if (SaveLines(path, lines)) return true;
  ShowNotice(ui, dialog.FileError);
  return false;
}

KeyCode ReviewReport(const Ui& ui, const std::string& path, const ReportReview& review) {
  Notice menu = review.Menu;
  menu.Style = NoticeStyle::kInfo;
  if (review.ViewsFirst) ViewTextFile(ui, path);
  while (true) {
    const KeyCode choice = key::Upper(ShowNotice(ui, menu));
    if (choice == key::kEsc || choice == review.OtherKey) return choice;
    if (choice == review.ViewKey) ViewTextFile(ui, path);
    if (choice != review.PrintKey) continue;
    const Result<PrintedFiles> printed = PrintReportFile(path, review.Feed);
    if (!printed) {
      ShowNotice(ui, review.PrintError);
      if (!review.GoesOnAfterPrintError) return key::kEsc;
    } else if (!printed->empty()) {
      const std::string where = " " + WherePrinted(*printed);
      // Built on the caller's text each time, so a second print replaces the remark of the first
      // instead of adding a line; the width is that of the wider part.
      menu.Text = where + kLineBreak + review.Menu.Text;
      menu.Width = std::max(review.Menu.Width > 0 ? review.Menu.Width : Count(review.Menu.Text),
                            Count(where));
    }
  }
}

Result<PrintedFiles> PrintReportFile(std::string_view path, FormFeed feed) {
  if (!FileExists(path)) return PrintedFiles{};
  const Result<Lines> lines = ReadLines(path);
  // An unreadable file fails before the wait for the printer begins.
  if (!lines) return lines.Error();
  if (!WaitForPrinter()) return PrintedFiles{};
  ClearScreen();
  for (const std::string& line : *lines) ConsoleLine(line);
  return PrintLines(*lines, feed);
}

}  // namespace vardune
