/*
 * Ends a program in one of two ways: another executable takes its place, or it goes back to DOS
 * with a plain screen. Before a hand-over, FindProgram tells of a missing executable while the
 * caller can still go on; after that StartProgram does not return. The hand-off files carry the
 * study from one program to the next, so WriteHandoff belongs before StartProgram, and QuitToDos
 * removes the files.
 */
#include "toolkit/shell/leaving.h"

#include "platform/disk/files.h"
#include "platform/process.h"
#include "toolkit/lowlevel/console.h"
#include "toolkit/lowlevel/text_screen.h"
#include "toolkit/text/run_time_error.h"
#include "toolkit/text/texts.h"

namespace vardune {

Notice NotFoundNotice(std::string_view executable, std::string_view advice) {
  return {std::string(executable) + " not found!" + kLineBreak + std::string(advice), 8, 56,
          Tone{300, 2}};
}

bool FindProgram(const Ui& ui, std::string_view executable, const Notice& missing) {
  if (FileExists(executable)) return true;
  ShowNotice(ui, missing);
  return false;
}

std::string StandByText(std::string_view executable) {
  return "Running " + std::string(executable) + "  Please stand by...";
}

void StartProgram(const Ui& ui, std::string_view executable, std::string_view text) {
  ClearScreen();
  HideCursor();
  FastPrint(text, 2, 2, ui.Colors.FieldColor);
  // ReplaceProcess comes back only when the start has failed, so its result is thrown as the
  // error.
  throw RunTimeError{ReplaceProcess(executable)};
}

void WriteHandoff(const Ui& ui, const CommonDataSet& data, std::vector<int> position) {
  if (!data.FileLoaded()) return;
  OrRaise(SaveSuiteHandoff({ui.DataPath, data.BaseName, data.DataFileName, std::move(position)}));
}

void RemoveHandoffs(const std::vector<std::string_view>& handoffs) {
  // One that cannot be removed only makes the next program load the study again.
  for (const std::string_view name : handoffs) static_cast<void>(RemoveFile(name));
}

void RestorePlainScreen() {
  // The mode is set first, because the steps after it act on the text screen and a program may
  // leave from a graph.
  SetScreenMode(ScreenMode::kText);
  BlinkOn();
  SetBorderColour(0);
  ClearScreen();
  ShowCursor();
}

void ShowClosingBanner(const Ui& ui, int indent) {
  RestorePlainScreen();
  const std::string rule = Repeat(kRuleCharacter, kScreenColumns);
  ConsoleLine(rule, ui.Colors.ShadowColor);
  ConsoleLine(Blanks(indent) + "Thank you for using VARDUNE", ui.Colors.FieldColor);
  ConsoleLine(rule, ui.Colors.ShadowColor);
}

void QuitToDos(const Ui& ui, int banner_indent, const std::vector<std::string_view>& handoffs) {
  RemoveHandoffs(handoffs);
  ShowClosingBanner(ui, banner_indent);
  EndProgram();
}

}  // namespace vardune
