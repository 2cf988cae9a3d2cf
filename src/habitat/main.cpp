// PELDOR: weighted usable area from a calibrated study and a library of suitability curves.
#include "habitat/context_help.h"
#include "habitat/file_menu.h"
#include "habitat/menus.h"
#include "habitat/side_programs.h"
#include "platform/disk/files.h"
#include "toolkit/shell/handoff.h"
#include "toolkit/shell/menu_bar.h"
#include "toolkit/shell/shell.h"

namespace vardune::habitat {
namespace {

ProgramTexts PeldorTexts() {
  return {.Owner = Program::kPeldor,
          .Name = "PELDOR.EXE",
          .Needs = "You must have 512kb RAM memory and a 286 or better CPU.",
          .Errors = {.Heading = " FATAL ERROR --> CODE # ",
                     .Arithmetic = "OVERFLOW, DIVISION BY ZERO or ILLEGAL FUNCTION CALL ",
                     .TrapFailure = "",
                     .BadRecord = "",
                     .Unknown = "UNKNOWN ERROR ",
                     .Prompt = "Hit key to return to VARDUNE, or <ESC> to exit to DOS. "}};
}

[[noreturn]] void Run() {
  // The menus and the lambdas below hold references to this object, so it must live as long as the
  // program loop.
  HabitatApp app;
  app.Ui.LoadedStudy = &app.Data;
  // The list is made at the time of the call, so it follows later loads. It is empty while neither
  // file is loaded.
  app.Ui.LoadedFiles = [&] {
    std::vector<std::string> files;
    if (app.HasJobFile()) files.push_back(app.JobFileName);
    if (app.CurveLibraryLoaded()) files.push_back(app.CurveLibraryName());
    return files;
  };
  app.Ui.ShowFieldHelp = ShowFieldHelp;
  const MenuBar bar = BuildMenus(app);
  // Shared by reference: start_up fills it on a return from a side program, and the menu lambda
  // hands it to MenuLoop. Left empty, it names no entry to go back to.
  std::optional<MenuPosition> resume;
  const auto start_up = [&](const SuiteConfig& config) {
    app.Data.Study.Header.UnitsFlag = config.UnitsFlag;
    ShowStatusPanel(app.Ui, bar);
    // A habitat handoff takes precedence over the general one. After a successful ReadHandOff the
    // panel is drawn again, since its first drawing came before the data.
    if (FileExists(kHabitatHandoff)) {
      resume = ResumePosition(ResumeJob(app));
    } else if (ReadHandOff(app.Ui, app.Data, {{.Before = ""}, "DATA FILE ERROR!"})) {
      ShowStatusPanel(app.Ui, bar);
      OfferDefaultJobFile(app);
    }
  };
  RunProgram(app.Ui, PeldorTexts(), start_up, [&] { MenuLoop(app.Ui, bar, resume); });
}

}  // namespace
}  // namespace vardune::habitat

int main() { vardune::habitat::Run(); }
