/*
 * Asks for a directory, lets the user gather names from it in a second list, and loads the result
 * into the overlay. The list of the directory's files stays as it is while the chosen one grows
 * and shrinks, and one pane at a time takes the keys. The data path and the overlay are written at
 * the very end, so turning down the directory or the list returns before either is touched.
 */
#include "graphs/drello/list_dialog.h"

#include "flowseries/lib/setup_file.h"
#include "graphs/drello/loading.h"
#include "toolkit/lowlevel/files.h"
#include "toolkit/lowlevel/pick_lists.h"
#include "toolkit/shell/common_entries.h"
#include "toolkit/text/numbers.h"
#include "toolkit/text/paths.h"
#include "toolkit/ui/prompt_help.h"
#include "toolkit/ui/report_dialog.h"

namespace vardune::graphs::drello {
namespace {

constexpr int kMostFilesShown = 512;

struct Directory {
  std::string Path;
  Lines Files;  // With their path.

  std::string Mask() const { return Path + ExtensionMask(flowseries::kSetupExtension); }
};

// One of the two lists on the screen.
struct Pane {
  Lines Files;  // With their path.
  PickListLayout Layout;
  PickListPosition Position;

  // Needs a list that is not empty. AskForDirectory returns no directory without files, and
  // OnListKey never leaves an empty chosen list active.
  const std::string& Highlighted() const { return Files[Position.Current]; }
};

struct Lists {
  Pane OnDisk;
  Pane Chosen;
  bool ChosenIsActive = false;
};

void DrawTitle(const Ui& ui) { ShowReportTitle(ui, "OVERLAY Processed Time Series files", 78); }

std::optional<Directory> AskForDirectory(const Ui& ui) {
  DrawTitle(ui);
  FastPrint("   Please enter/edit path to Time Series files...", 3, 1, ui.Colors.FieldColor);
  // The prompt starts from the data path, which must stay until a list is accepted.
  Ui prompt = ui;
  while (const auto path = EditDataPath(prompt, " Overlay Time Series files: ")) {
    // The copy remembers what was entered, so after a fault the user goes on editing that path.
    prompt.DataPath = *path;
    Directory directory{*path};
    // A listing that fails counts as empty and ends in the NO FILES notice.
    for (const std::string& name : ListFiles(directory.Mask()).ValueOr({})) {
      directory.Files.push_back(*path + name);
    }
    // Exactly 512 files still pass; none at all, or 513, bring the user back to the prompt.
    if (!directory.Files.empty() && Count(directory.Files) <= kMostFilesShown) return directory;
    const std::string fault =
        directory.Files.empty()
            ? "   NO FILES matching " + directory.Mask() + " FOUND! Check your Path and file mask."
            : "   Files matching " + directory.Mask() +
                  " greater than 512. Cannot display. Use file mask or copy files to new "
                  "directory.";
    ShowNotice(ui, {fault, 7, 64, Tone{100, 2}});
  }
  return std::nullopt;
}

Lines ItemsOf(const Pane& pane) {
  Lines items;
  for (const std::string& file : pane.Files) {
    // Padded to the width from which DrawPane works out its frame.
    items.push_back(PadRight(FileNameOf(file), kOverlayNameWidth));
  }
  return items;
}

void DrawPane(const Ui& ui, const Pane& pane, bool active) {
  const PickListLayout& layout = pane.Layout;
  // A gap stands between columns but not after the last, so one is taken off: two columns of 12
  // with a gap of 2 make 2 * 14 - 2 = 26.
  const int width = layout.Columns * (kOverlayNameWidth + layout.Gap) - layout.Gap;
  const Rect frame{layout.Top - 1, layout.Left - 1, layout.Top + layout.Rows, layout.Left + width};
  ClearRect(frame, layout.Color);
  DrawBox(frame, active ? BoxStyle::kDouble : BoxStyle::kSingle,
          active ? ui.Colors.ListFrameColor : ui.Colors.FieldColor);
  ShowPickList(ItemsOf(pane), layout, pane.Position.First);
}

void DrawLists(const Ui& ui, const Directory& directory, const Lists& lists) {
  const Attribute text = ui.Colors.FieldColor;
  DrawTitle(ui);
  ShowPanelItem(ui, 3, 1, "PATH/MASK:", 12, directory.Mask());
  FastPrint("Files on Directory", 4, 7, text);
  FastPrint("Filelist to Overlay", 4, 43, text);
  DrawPane(ui, lists.OnDisk, !lists.ChosenIsActive);
  DrawPane(ui, lists.Chosen, lists.ChosenIsActive);
  const Attribute hint = ui.Colors.LauncherBarColor;
  if (lists.ChosenIsActive) {
    FastPrint(" Hit <ENTER> to DELETE       ", 12, 40, hint);
    FastPrint(" filenames from Overlay List ", 13, 40, hint);
  } else {
    FastPrint(" Hit <ENTER> to ADD filenames to Overlay List ", 21, 2, hint);
  }
  ShowTextWindow({"Hit <TAB> to toggle between lists", "Hit <CTRL-ENTER> to get info on file",
                  "Hit <ALT-C> to CLEAR Overlay List", "Hit <ESC> when done (proceed or cancel)"},
                 0, 0, FullRows(22, 25), text);
}

void AddHighlighted(const Ui& ui, Lists& lists) {
  Lines& chosen = lists.Chosen.Files;
  if (Count(chosen) == kMaxOverlayFiles) {
    ShowNotice(ui, {" Maximum number of Overlay files reached (5). Cannot add more. ", 8});
  } else if (chosen.size() >= lists.OnDisk.Files.size()) {
    ShowNotice(ui, {" List Full ", 8});
  } else {
    chosen.push_back(lists.OnDisk.Highlighted());
  }
}

void OnListKey(const Ui& ui, Lists& lists, KeyCode pressed) {
  Lines& chosen = lists.Chosen.Files;
  if (pressed == key::kEnter && lists.ChosenIsActive) {
    chosen.erase(chosen.begin() + lists.Chosen.Position.Current);
  } else if (pressed == key::kEnter) {
    AddHighlighted(ui, lists);
  } else if (pressed == key::kTab) {
    lists.ChosenIsActive = !lists.ChosenIsActive;
  } else if (pressed == key::kCtrlEnter) {
    ShowOverlayFileInfo(ui, (lists.ChosenIsActive ? lists.Chosen : lists.OnDisk).Highlighted());
  } else if (pressed == key::Alt('C') && !chosen.empty()) {
    if (AskNotice(ui, {" CLEAR Overlay List, <Y>es or <N>o? "}) == Answer::kYes) chosen.clear();
  } else if (pressed == key::kF1) {
    ShowPromptHelp(ui, PromptTopic::kFileList);
  }
  // An empty list must not be active, or the next Enter or Ctrl-Enter would reach for an entry
  // that is not there. This also takes back a Tab to an empty list.
  if (chosen.empty()) lists.ChosenIsActive = false;
}

// The list with which the user leaves, which may be empty; nothing when it is turned down.
std::optional<Lines> PickFiles(const Ui& ui, const Directory& directory, Lines chosen) {
  // The disk pane starts active, as ChosenIsActive is false by default, even when files from an
  // earlier choice are already listed.
  Lists lists{{directory.Files, ListAt(ui, 6, 8, 14, 2, 2)},
              {std::move(chosen), ListAt(ui, 6, 46, kMaxOverlayFiles, 1, 0)}};
  while (true) {
    DrawLists(ui, directory, lists);
    Pane& active = lists.ChosenIsActive ? lists.Chosen : lists.OnDisk;
    const KeyCode pressed = PagedPickList(ItemsOf(active), active.Layout, active.Position);
    if (pressed != key::kEsc) {
      OnListKey(ui, lists, pressed);
      continue;
    }
    const Lines& files = lists.Chosen.Files;
    // An empty list needs no yes; the caller takes it as the wish to empty the overlay.
    if (files.empty()) return files;
    const Answer answer = AskNotice(
        ui, {" Accept" + NumberText(Count(files)) + " Overlay files to graph, <Y>es or <N>o? ",
             10,
             0,
             {},
             NoticeStyle::kInfo});
    // An answer that is neither yes nor no leads back to the lists, with the choice as it was.
    if (answer == Answer::kYes) return files;
    if (answer == Answer::kNo) return std::nullopt;
  }
}

}  // namespace

void EditOverlayList(Ui& ui, Overlay& overlay) {
  const std::optional<Directory> directory = AskForDirectory(ui);
  if (!directory) return;
  // The present choice is offered again when the directory is still the data path, whatever the
  // case of its letters. In another directory the list starts empty.
  const bool same_path = EqualsNoCase(directory->Path, ui.DataPath);
  const std::optional<Lines> files = PickFiles(ui, *directory, same_path ? overlay.Paths : Lines{});
  if (!files) return;
  // The path is moved before the files are loaded. An empty list leaves it alone, as no file was
  // chosen from the new directory.
  if (!files->empty()) ui.DataPath = directory->Path;
  // The old overlay is replaced whole and not added to. Files that cannot be read drop out here,
  // so Paths may end up shorter than the accepted list.
  overlay = LoadOverlaySet(ui, *files);
}

}  // namespace vardune::graphs::drello
