/*
 * Replaces the list of result files being compared, either from given names or from a list file
 * that the user picks. LoadZepList gathers path, mask and file name, reads the names and passes
 * those it found to SetZepFiles, which loads them and reports what had to be left out. Both work
 * on the shared Comparison.
 */
#include "graphs/vdkzep/comparison.h"

#include "toolkit/lowlevel/text_screen.h"
#include "toolkit/text/paths.h"
#include "toolkit/text/texts.h"
#include "toolkit/ui/notice.h"
#include "toolkit/ui/prompts.h"

namespace vardune::graphs::vdkzep {
namespace {

// The number in the text is written out and does not follow kMaxUniqueCurveSets.
constexpr char kTableFull[] =
    "   You have reached the maximum allowable number of unique Curve Sets in this file (25). Only "
    "the first 25 unique Curve Sets will be used. Hit Key...";

constexpr char kListFileError[] =
    "   ERROR loading ASCII file list of .ZEP files. This file should be a list of complete .ZEP "
    "filenames created by PELDOR. When you calculate WUAs in PELDOR, a .ZEP file is created with "
    "the same base name as the Job File.   You are loading a list of .ZEP filenames. For example, "
    "if your List File is named EXAMPLE.LST, it might contain: \xFE"
    "   C:\\DATA\\UPPER.ZEP\xFE"
    "   C:\\DATA\\MIDDLE.ZEP\xFE"
    "   C:\\DATA\\LOWER.ZEP\xFE"
    "meaning that three .ZEP files would then be loaded. Each .ZEP file has the Gross Areas and "
    "WUAs from processing an associated Job File. \xFE"
    "   Your ZEP list has been reset. Hit a key...";

void WarnOfFile(const Ui& ui, const std::string& name, const std::string& fault) {
  ShowNotice(ui, {" WARNING: ZEP file: " + name + " " + fault + "! Hit key... ", 6, 72});
}

}  // namespace

void SetZepFiles(Comparison& app, Lines names) {
  LoadedZepFiles loaded = LoadZepFiles(std::move(names));
  app.List = std::move(loaded.List);
  for (const std::string& name : loaded.Unreadable) {
    WarnOfFile(app.Ui, name, "cannot be read and is left out");
  }
  // Files that hold exactly the limit bring up the notice too, as the count alone does not tell
  // whether a set was dropped.
  if (Count(app.List.UniqueCurveSets) == kMaxUniqueCurveSets)
    ShowNotice(app.Ui, {kTableFull, 6, 68});
}

void LoadZepList(Comparison& app) {
  const Ui& ui = app.Ui;
  const auto path = EditPath(ui, app.ZepPath, " Loading ASCII file list of .ZEP files: ");
  if (!path) return;
  const auto mask = EditFileMask(ui, ExtensionMask(kZepListExtension));
  if (!mask) return;
  const auto name = PickFile(ui, " Choose .ZEP list file:", *path, *mask);
  if (!name) return;

  // Stored only after all three prompts are answered, so a cancel at any of them leaves the
  // Comparison as it was.
  app.ZepPath = *path;
  // Path and name are joined without a separator, so the path must already end in one.
  const ListedZepFiles listed = ReadZepListFile(*path + *name);
  for (const std::string& missing : listed.Missing) WarnOfFile(ui, missing, "not found");
  if (listed.Failed) ShowNotice(ui, {kListFileError, 6, 68});
  app.ZepListFileName = listed.Failed ? "" : *path + *name;
  FastPrint("Loading ZEP files...", kScreenRows, 1, ui.Colors.ProgressLineColor);
  // Runs after a failure too: the old list gives way to whatever was found, and with the file name
  // cleared above, ShownListFileName gives "none".
  SetZepFiles(app, listed.Found);
}

}  // namespace vardune::graphs::vdkzep
