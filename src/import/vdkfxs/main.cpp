// VDKFXS: inserts, deletes and copies whole cross-sections for TANBRIK.
#include "fielddata/files/file_operations.h"
#include "import/vdkfxs/order_editor.h"
#include "platform/disk/files.h"
#include "toolkit/shell/side_program.h"
#include "toolkit/text/run_time_error.h"
#include "toolkit/text/texts.h"

namespace vardune::import {
namespace {

SideProgram Vdkfxs() {
  return {.Texts = {.Owner = Program::kVdkfxs},
          .Parent = "TANBRIK.EXE",
          .NoHandoff =
              "   VDKFXS is a program used by TANBRIK. You MUST start VDKFXS from the TANBRIK "
              "program. Hit any key to return to DOS...",
          .CannotFind = {" Cannot find ", "  Hit any key... "},
          .LoadError = {" DATA FILE ERROR! Hit a key...", 23},
          .BannerIndent = 21};
}

// Unlike TANBRIK, this program lets the user leave at the news of a missing raw file.
std::optional<fielddata::RawSections> OpenReadings(const Ui& ui, const CommonDataSet& data) {
  // Looked for before opening, so that the user can still leave without a file having been made.
  if (!FileExists(data.SideFileName(fielddata::kRawFileExtension))) {
    Notice missing = fielddata::MissingRawFileNotice(data);
    missing.Text +=
        kLineBreak + std::string("   Hit any key to continue or <ESC> to exit program...");
    // An empty result makes Run skip the editor. Any other key goes on to create the file.
    if (ShowNotice(ui, missing) == key::kEsc) return std::nullopt;
    // Blank readings made from the study are written first, so that the open below finds a file. A
    // failed write is raised here and does not reach that open.
    OrRaise(fielddata::WriteRawFile(data, fielddata::BlankRawSections(data.Study)));
  }
  return fielddata::OpenRawFile(ui, data);
}

[[noreturn]] void Run() {
  Ui ui;
  CommonDataSet data;
  RunSideProgram(ui, data, Vdkfxs(), [&](const SuiteHandoff&) {
    // The readings live only for this statement, and the editor works on them by reference. After
    // Esc there are none, and the callback simply ends.
    if (auto raw = OpenReadings(ui, data)) EditXsOrder(ui, data, *raw);
  });
}

}  // namespace
}  // namespace vardune::import

int main() { vardune::import::Run(); }
