/*
 * Asks for a path and a mask, then lets the user build an import list from the matching files.
 * SelectAdcpFiles runs the steps in order: AskPathAndMask fills the directory list, DrawScreen
 * paints the fixed parts, and RunLists switches between the two lists until Esc. All of them share
 * one Choice, whose active list decides whether Enter adds or deletes a name. Names stay padded
 * while they are list items and are trimmed where they become file names.
 */
#include "import/dop2vdk/file_choice.h"

#include <algorithm>

#include "import/dop2vdk/file_info.h"
#include "toolkit/lowlevel/console.h"
#include "toolkit/text/numbers.h"
#include "toolkit/text/texts.h"
#include "toolkit/ui/notice.h"
#include "toolkit/ui/prompt_help.h"
#include "toolkit/ui/prompts.h"

namespace vardune::import {
namespace {

// The notice in AskPathAndMask spells out 512, so the two have to change together.
constexpr int kMostFiles = 512;
// The frames run from row 5 to row 20, which leaves 14 rows inside. The 26 columns inside hold two
// names of 12 characters and the gap of 2.
constexpr int kListRows = 14;
constexpr int kListColumns = 2;
constexpr int kColumnGap = 2;
constexpr int kHintRow = 22;

struct FileList {
  Rect Frame;
  Lines Names;
  // Each list has its own, so switching lists does not move the place in the other one.
  PickListPosition Position;

  Rect Inside() const { return {Frame.Top + 1, Frame.Left + 1, Frame.Bottom - 1, Frame.Right - 1}; }
};

struct Choice {
  const vardune::Ui& Ui;
  const AdcpSource& Source;
  int Room = 0;  // for more cross-sections in the study
  FileList Directory{.Frame = {5, 7, 20, 34}};
  FileList Chosen{.Frame = {5, 45, 20, 72}};
};

void DrawHeading(const Ui& ui, std::string_view title) {
  ClearScreen();
  FastPrint(title, 1, 1, ui.Colors.FieldColor);
  FastPrint(Repeat(kRuleCharacter, 78), 2, 1, ui.Colors.ShadowColor);
}

// The names that match, padded as list items; none after Esc.
Lines AskPathAndMask(const Ui& ui, AdcpSource& source) {
  while (true) {
    DrawHeading(ui, "IMPORT Acoustic Doppler Current Profile ASCII data file(s)");
    FastPrint("   Please enter/edit PATH to ADCP data files...", 3, 1, ui.Colors.FieldColor);
    const auto path = EditPath(ui, source.Path.empty() ? ui.DataPath : source.Path,
                               " IMPORT ADCP ASCII data file(s): ");
    if (!path) return {};
    // Stored at once, so the new path is kept even if the user then cancels at the mask.
    source.Path = *path;

    FastPrint("   Please enter/edit FILENAME MASK for ADCP files...", 4, 1, ui.Colors.FieldColor);
    const auto mask = EditFileMask(ui, source.Mask);
    if (!mask) return {};
    source.Mask = *mask;

    // Path and mask are joined as they are, so the path has to end in its separator. The same goes
    // for the names joined to it later.
    const std::string search = source.Path + source.Mask;
    const Lines names = PaddedFileNames(search);
    if (!names.empty() && Count(names) <= kMostFiles) return names;
    const std::string text =
        names.empty() ? "   NO FILES matching " + search + " FOUND! Check your Path and file mask."
                      : "   Files matching " + search +
                            " greater than 512. Cannot display. Use file mask or copy files to new "
                            "directory.";
    ShowNotice(ui, {text, 7, 64, Tone{100, 2}});
  }
}

void DrawScreen(const Choice& choice) {
  const ColorRoles& colors = choice.Ui.Colors;
  DrawHeading(choice.Ui, "IMPORT ADCP ASCII data files");
  HideCursor();
  FastPrint("PATH/MASK:", 3, 1, colors.FieldColor);
  FastPrint(choice.Source.Path + choice.Source.Mask, 3, 12, colors.InfoTextColor);
  FastPrint("Files on Directory", 4, 5, colors.AccentColor5);
  FastPrint("Filelist to IMPORT", 4, 43, colors.AccentColor5);
  FastPrint("Hit <TAB> to toggle between lists", 23, 1, colors.FieldColor);
  FastPrint("Hit <CTRL-ENTER> to get info on file", 24, 1, colors.FieldColor);
  FastPrint("Hit <ESC> when done (ready to proceed)", 25, 1, colors.FieldColor);
}

// While names are being added, the end of the list is in view.
void ShowLastChosen(const Choice& choice) {
  constexpr int kRowsShown = kListRows - 1;
  const Lines& names = choice.Chosen.Names;
  const Rect inside = choice.Chosen.Inside();
  const Attribute color = choice.Ui.Colors.ListRowColor;
  ClearRect(inside, color);
  // Two columns of 13 rows show 26 names. With 30 chosen, first is 4 and the names from index 4 to
  // 29 appear; slot 13 is the top of the second column.
  const int first = std::max(0, Count(names) - kRowsShown * kListColumns);
  for (int slot = 0; first + slot < Count(names); ++slot) {
    const std::string& name = names[first + slot];
    FastPrint(name, inside.Top + slot % kRowsShown,
              inside.Left + slot / kRowsShown * (Count(name) + kColumnGap), color);
  }
}

void ShowActiveList(const Choice& choice, bool adding) {
  const ColorRoles& colors = choice.Ui.Colors;
  DrawBox(choice.Directory.Frame, BoxStyle::kSingle,
          adding ? colors.InfoTextColor : colors.FieldColor);
  DrawBox(choice.Chosen.Frame, BoxStyle::kSingle,
          adding ? colors.FieldColor : colors.ListWindowColor);
  // Gives the whole directory list one colour, so no highlighted item stays behind there while the
  // other list is active.
  SetRectAttribute(choice.Directory.Inside(), colors.ListRowColor);
  ShowLastChosen(choice);
  ClearRow(kHintRow, colors.FieldColor);
  if (adding) {
    FastPrint("Hit <ENTER> to ADD filenames to Import List", kHintRow, 10, colors.InfoFrameColor);
  } else {
    FastPrint("Hit <ENTER> to DELETE filenames from Import List", kHintRow, 30,
              colors.BoxFrameColor);
  }
}

void AddName(Choice& choice, const std::string& name) {
  Lines& chosen = choice.Chosen.Names;
  // The import list may not grow longer than the directory's, but names are not compared, so one
  // can be added twice. Room is the second limit: with 48 of 50 sections in use it is 2, and a
  // third name is refused.
  if (chosen.size() >= choice.Directory.Names.size()) {
    ShowNotice(choice.Ui, {" List Full ", 8, 11});
  } else if (Count(chosen) >= choice.Room) {
    ShowNotice(choice.Ui, {" Maximum number of cross sections in VDK file (50) already reached. "
                           "Cannot add more cross-sections.",
                           8, 48});
  } else {
    chosen.push_back(name);
  }
}

// Until Esc.
void RunLists(Choice& choice) {
  bool adding = true;
  while (true) {
    // An empty import list cannot be the active one: Tab leads back to the directory, and so does
    // deleting the last name. The iterator taken below depends on this, as it needs a list with at
    // least one name.
    adding = adding || choice.Chosen.Names.empty();
    ShowActiveList(choice, adding);
    FileList& list = adding ? choice.Directory : choice.Chosen;
    const Rect inside = list.Inside();
    const KeyCode code = PagedPickList(
        list.Names, ListAt(choice.Ui, inside.Top, inside.Left, kListRows, kListColumns, kColumnGap),
        list.Position);
    if (code == key::kEsc) return;

    const auto name = list.Names.begin() + list.Position.Current;
    if (code == key::kEnter && adding) {
      // The iterator points into the directory's list, so it stays valid while the chosen list
      // grows.
      AddName(choice, *name);
    } else if (code == key::kEnter) {
      list.Names.erase(name);
    } else if (code == key::kCtrlEnter) {
      // The padding of the list item has to go before the name can form a path.
      ShowAdcpFileInfo(choice.Ui, choice.Source.Path + TrimRight(*name));
    } else if (code == key::kTab) {
      adding = !adding;
    } else if (code == key::kF1) {
      ShowPromptHelp(choice.Ui, PromptTopic::kFileList);
    }
  }
}

}  // namespace

Lines SelectAdcpFiles(const Ui& ui, const CommonDataSet& data, AdcpSource& source) {
  Choice choice{ui, source, kMaxSections - data.Study.CrossSectionCount()};
  // Has to run before DrawScreen, which shows the path and mask that this call puts into source;
  // choice refers to the same object.
  choice.Directory.Names = AskPathAndMask(ui, source);
  if (choice.Directory.Names.empty()) return {};
  DrawScreen(choice);
  RunLists(choice);

  Lines& names = choice.Chosen.Names;
  if (names.empty()) return {};
  const std::string question = "   Accept" + NumberText(Count(names)) +
                               " ASCII Doppler files to append to " + data.DataFileName +
                               ", <Y>es or <N>o?";
  // Without a yes the whole selection is dropped, and the caller sees the same empty list as after
  // Esc.
  if (AskNotice(ui, {question, 10, 72}) != Answer::kYes) return {};
  for (std::string& name : names) name = TrimRight(name);
  return names;
}

}  // namespace vardune::import
