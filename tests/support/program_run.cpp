/*
 * Runs a built program as a child process under a script and gathers what it leaves behind. The
 * script reaches the child through a file named in an environment variable. After the child has
 * ended, its exit status decides what counts as the last screen, and the script is parsed again to
 * find the screen files, which are read into the result and taken off the drive.
 */
#include "support/program_run.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/hosts/script_host.h"
#include "support/folders.h"

namespace vardune {
namespace {

testing::AssertionResult HasStatus(const ProgramRun& run, int status) {
  if (run.ExitStatus == status) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "exit status " << run.ExitStatus << "\n"
                                     << (run.Errors.empty() ? run.LastScreen : run.Errors);
}

}  // namespace

testing::AssertionResult ProgramRun::HasEnded() const { return HasStatus(*this, 0); }
testing::AssertionResult ProgramRun::IsWaiting() const { return HasStatus(*this, kScriptRanOut); }

ProgramRun RunProgram(const ScratchDrive& drive, const std::string& program,
                      std::string_view script, Environment variables) {
  const std::string script_file = drive.Root().string() + ".script";  // Beside the drive.
  std::ofstream(script_file) << script;
  variables["VARDUNE_SCRIPT"] = script_file;
  ChildProcess child({BuildFolder() / "bin" / program}, variables);
  ProgramRun run{child.Wait(), child.Errors(), child.Output()};
  std::filesystem::remove(script_file);

  // On any status but 0 the screen follows the first line of the error text. Without a line break,
  // find gives npos, adding 1 wraps to 0, and the whole text is kept.
  if (run.ExitStatus != 0) run.LastScreen = run.Errors.substr(run.Errors.find('\n') + 1);
  for (const ScriptStep& step : ParseScript(script)) {
    // A script that stopped early leaves later screens unwritten, and a name used twice is already
    // gone the second time.
    if (step.Kind != StepKind::kScreen || !drive.Has(step.Text)) continue;
    run.Screens[step.Text] = drive.Read(step.Text);
    std::filesystem::remove(drive.Root() / step.Text);
  }
  return run;
}

std::string RowOf(const std::string& screen, int row) {
  std::istringstream lines(screen);
  std::string line;
  for (int number = 1; number <= row; ++number) {
    if (!std::getline(lines, line)) return "";
  }
  return line;
}

}  // namespace vardune
