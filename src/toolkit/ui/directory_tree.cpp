/*
 * Builds one list of full directory paths for a drive, indented by depth, and lets the user pick
 * from it. The roots of the other drives stand at the end of that list, and picking one makes
 * ChooseDirectory build and show the list of that drive. Every entry holds its full path, so
 * DirectoryOfEntry gets the directory back from the text alone, by trimming the indent.
 */
#include "toolkit/ui/directory_tree.h"

#include <algorithm>

#include "platform/speaker.h"
#include "toolkit/lowlevel/files.h"
#include "toolkit/lowlevel/pick_lists.h"
#include "toolkit/text/paths.h"
#include "toolkit/text/texts.h"
#include "toolkit/ui/boxes.h"
#include "toolkit/ui/prompts.h"

namespace vardune {
namespace {

constexpr int kMaxEntries = 256;
constexpr int kIndentStep = 3;
// The root starts at indent 3 and each level adds 3, so the entries at 30 are nine levels below
// the root; they are listed but not searched.
constexpr int kMaxIndent = 30;
constexpr int kTopRow = 9;
constexpr int kMaxRows = 13;
constexpr int kNarrowestList = 51;
constexpr int kWidestList = kScreenColumns - 2;

std::string RootOf(char drive) { return {drive, ':', '\\'}; }

std::string DirectoryOfEntry(std::string_view entry) {
  return WithTrailingBackslash(TrimText(entry));
}

bool WaitForDrive(char drive) {
  constexpr std::string_view kNotReady =
      "Cannot check disk (Drive door may be open or Drive may not exist.) Hit a key to try again "
      "or <ESC> to abort...";
  while (!DriveReady(drive)) {
    SpeakerTone(100, 2);
    if (MessageBox(kNotReady, 16, Count(kNotReady) / 2) == key::kEsc) return false;
  }
  return true;
}

void ScanDirTree(const std::string& directory, int indent, Lines& entries) {
  if (Count(entries) >= kMaxEntries) return;
  entries.push_back(Blanks(indent) + directory);
  if (indent >= kMaxIndent) return;
  const std::string inside = WithTrailingBackslash(directory);
  // A directory that cannot be listed counts as one without subdirectories.
  for (const std::string& name : ListDirectories(inside + "*.").ValueOr({})) {
    ScanDirTree(inside + name, indent + kIndentStep, entries);
  }
}

// The drive's directories, indented by depth, then the roots of the other drives.
Lines DirTreeList(char drive) {
  Lines entries;
  ScanDirTree(RootOf(drive), kIndentStep, entries);
  for (const char other : DriveLetters()) {
    if (other != drive && Count(entries) < kMaxEntries) entries.push_back(RootOf(other));
  }
  return entries;
}

std::optional<std::string> ChooseEntry(const Ui& ui, const Lines& entries, std::string_view start) {
  int width = kNarrowestList;
  for (const std::string& entry : entries) width = std::max(width, Count(entry) + 1);
  width = std::min(width, kWidestList);
  Lines items;
  for (const std::string& entry : entries) items.push_back(FitText(entry, width));
  // Compares whole directories with their trailing backslash. A start that is not in the list, for
  // example one below the depth limit, opens the list on its first entry.
  int current = std::ranges::find(entries, start, DirectoryOfEntry) - entries.begin();
  if (current == Count(entries)) current = 0;

  const ScreenKeeper keeper;
  const int rows = std::min(Count(items), kMaxRows);
  const int left = std::max(2, kScreenColumns / 2 - width / 2);
  DrawBox({kTopRow - 2, left - 1, kTopRow + rows, left + width}, BoxStyle::kSingle, 126);
  FastPrint(PadRight("  Choose Directory to use or another drive...  ", width), kTopRow - 1, left,
            112);
  while (true) {
    const KeyCode code = PickListColumn(items, {kTopRow, left, rows, 1, 0, 113, 7}, current);
    if (code == key::kEsc) return std::nullopt;
    // Taken from entries and not from items, which have been fitted to the list's width.
    if (code != key::kF1) return DirectoryOfEntry(entries[current]);
    ui.ShowFieldHelp(kDirectoryTreeTopic);
  }
}

}  // namespace

std::optional<std::string> ChooseDirectory(const Ui& ui, std::string_view path) {
  HideCursor();
  std::optional<std::string> choice = NormalizePath(path);
  // No drive is 0, so the first round runs. The loop ends once the choice lies on the drive just
  // listed, or once Esc leaves no choice.
  char drive = 0;
  while (choice && DriveOf(*choice) != drive) {
    drive = DriveOf(*choice);
    if (!WaitForDrive(drive)) return std::nullopt;
    choice = ChooseEntry(ui, DirTreeList(drive), *choice);
  }
  return choice;
}

}  // namespace vardune
