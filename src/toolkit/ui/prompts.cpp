/*
 * Runs the one-line prompts for paths, file masks and base names on row 24, with titles and hints
 * in the rows around it. The path prompts share one loop, which edits, normalizes and then checks
 * or creates the directory; the two name prompts share another, and each judges the result itself.
 * A refused path or mask sounds a tone and shows a box, after which the user goes on typing.
 */
#include "toolkit/ui/prompts.h"

#include "platform/speaker.h"
#include "toolkit/lowlevel/files.h"
#include "toolkit/lowlevel/input.h"
#include "toolkit/text/masks.h"
#include "toolkit/text/numbers.h"
#include "toolkit/text/paths.h"
#include "toolkit/text/texts.h"
#include "toolkit/ui/boxes.h"
#include "toolkit/ui/field_editor.h"
#include "toolkit/ui/prompt_help.h"
#include "toolkit/ui/screen.h"
#include "toolkit/ui/variants.h"

namespace vardune {
namespace {

constexpr int kPromptRow = 24;
constexpr int kHintColumn = 15;
constexpr Tone kBadPath{400, 2};

// The picture doubles as the field's width: Rewrite and the Esc branch of RunPathPrompt count its
// characters.
Field PromptField(const Ui& ui, int column, int width) {
  return {kPromptRow, column, TextPicture(width), ui.Colors.FieldColor, false, true};
}

// Puts the accepted text in its final form, such as the normalized path, over what the user typed;
// fitting it to the picture covers the whole field.
void Rewrite(const Field& field, std::string_view text) {
  FastPrint(FitText(text, Count(field.Picture)), field.Row, field.Column, kKeepColor);
}

// Several error codes share one wording, and a code not listed falls to the last. The views point
// at string literals, so they stay valid after the return.
std::string_view WhyNotCreated(ErrorCode error) {
  switch (error) {
    case ErrorCode::kWriteFault:
    case ErrorCode::kDeviceError:
    case ErrorCode::kUnknownUnit:
      return "Device Fault.";
    case ErrorCode::kDiskFull:
    case ErrorCode::kDirectoryFull:
      return "Disk/Directory full.";
    case ErrorCode::kBadFileName:
    case ErrorCode::kPathNotFound:
    case ErrorCode::kInvalidDrive:
      return "Bad Name.";
    case ErrorCode::kWriteProtected:
      return "Write protected disk.";
    case ErrorCode::kDriveNotReady:
      return "Disk not ready.";
    case ErrorCode::kUnknownMedia:
      return "Bad disk.";
    default:
      return "Undefined error.";
  }
}

// Also for a path in which no file could be named.
void SayPathDoesNotExist(const Ui& ui) {
  SpeakerTone(kBadPath);
  const bool hit_key = VariantOf(ui.Owner).Prompts.SaysHitKey;
  MessageBox(hit_key ? " PATH DOES NOT EXIST. Hit key... " : " PATH DOES NOT EXIST. ", 19, 37,
             AlertColors(ui));
}

// True only when the directory has been made. A failure is explained in a box and gives false like
// a No, so the path prompt goes on with the same path in its field.
bool OfferToCreate(const Ui& ui, const std::string& directory) {
  const std::string question = "   PATH DOES NOT EXIST. Would you like to CREATE the directory, " +
                               directory + ",  <Y>es or <N>o? ";
  if (YesNoBox(question, 18, 68, AlertColors(ui)) != Answer::kYes) return false;
  const Status made = MakeDirectory(directory);
  if (made) return true;
  SpeakerTone(kBadPath);
  MessageBox(" Cannot create Directory: " + std::string(WhyNotCreated(made.Error())), 19, 68,
             AlertColors(ui));
  return false;
}

// Returns on Esc, on an accepted path, or when the F2 tree is left without a choice; otherwise the
// edit goes on with the text as it stands. Enter on an empty field returns `given` as it came,
// neither normalized nor checked.
std::optional<std::string> AskForPath(const Ui& ui, const Field& field, std::string_view given,
                                      AllowCreatePath create) {
  std::string text(given);
  while (true) {
    const FieldResult<std::string> edit = EditField(field, text);
    text = StripBlanks(edit.Value);
    const std::string path = text.empty() ? std::string(given) : NormalizePath(text);
    if (edit.Key == key::kEsc) return std::nullopt;
    if (edit.Key == key::kF1) ShowPromptHelp(ui, PromptTopic::kPath);
    if (edit.Key == key::kF2) {
      const bool has_tree = VariantOf(ui.Owner).Prompts.HasDirectoryTree;
      // Without a directory tree F2 takes the typed path itself, and then only the room for a name
      // is tested, not whether the directory exists.
      const std::optional<std::string> chosen = has_tree ? ChooseDirectory(ui, path) : path;
      if (!chosen || (LeavesRoomForAName(*chosen) && (!has_tree || DirectoryExists(*chosen)))) {
        return chosen;
      }
      SayPathDoesNotExist(ui);
      text = *chosen;
    }
    if (edit.Key == key::kEnter) {
      if (text.empty() || CheckOrCreatePath(ui, path, create)) return path;
      text = path;
    }
  }
}

// Esc puts the given path back at `cancel_column`.
std::optional<std::string> RunPathPrompt(const Ui& ui, const Field& field, std::string_view given,
                                         std::string_view title, AllowCreatePath create,
                                         int cancel_column) {
  FastPrint(title, 23, 1, ui.Colors.TitleColor);
  FastPrint(" (Or hit <F2> to view directory structure.)", 25, kHintColumn,
            ui.Colors.StatusLineColor);
  const std::optional<std::string> path = AskForPath(ui, field, given, create);
  if (path) {
    // The path chosen is kept, so its aliases must go on naming what they name now.
    BindAliases(*path);
    Rewrite(field, *path);
  } else {
    // The blanks clear what was typed in front of the column.
    FastPrint(Blanks(cancel_column - field.Column) + FitText(given, Count(field.Picture)),
              field.Row, field.Column, kKeepColor);
  }
  FastPrint(Blanks(50), 25, kHintColumn, ui.Colors.StatusLineColor);
  return path;
}

// The text without its blanks once Enter is hit or the field is left empty.
std::optional<std::string> AskForName(const Ui& ui, const Field& field, std::string_view given,
                                      PromptTopic help) {
  std::string text(given);
  while (true) {
    const FieldResult<std::string> edit = EditField(field, text);
    text = StripBlanks(TrimText(edit.Value));
    if (text.empty() && edit.Key != key::kF1) return text;  // Even after Esc.
    if (edit.Key == key::kEsc) return std::nullopt;
    if (edit.Key == key::kEnter) return text;
    // F1 shows the caller's topic; another key that ends the edit gets the reminder of Enter and
    // Esc.
    ShowPromptHelp(ui, edit.Key == key::kF1 ? help : PromptTopic::kAcceptOrCancel);
  }
}

}  // namespace

std::optional<std::string> EditDataPath(const Ui& ui, std::string_view title,
                                        AllowCreatePath create) {
  ClearStatusLines(ui);
  FastPrint(" DATA PATH: ", kPromptRow, 1, ui.Colors.ListFrameColor);
  return RunPathPrompt(ui, PromptField(ui, 14, 46), ui.DataPath, title, create, 15);
}

std::optional<std::string> EditPath(const Ui& ui, std::string_view path, std::string_view title,
                                    AllowCreatePath create) {
  ClearStatusLines(ui);
  FastPrint(" PATH: ", kPromptRow, 1, ui.Colors.InfoTextColor);
  return RunPathPrompt(ui, PromptField(ui, 9, 45), path, title, create, 9);
}

std::optional<std::string> EditFileMask(const Ui& ui, std::string_view mask) {
  FastPrint("Filename mask:", kPromptRow, 53, ui.Colors.InfoTextColor);
  const Field field = PromptField(ui, 68, 12);
  std::string given(mask);
  while (true) {
    std::optional<std::string> typed = AskForName(ui, field, given, PromptTopic::kFileMask);
    // An empty field becomes *.* here, while Esc with text still in the field stays without a
    // value and ends the prompt.
    if (typed && typed->empty()) typed = "*.*";
    // The list would show another folder's files, and the program open the name in the path's.
    if (typed && typed->find_first_of("\\/:") != std::string::npos) {
      SpeakerTone(kBadPath);
      MessageBox(" The mask " + *typed + " holds a folder. Give the folder in the path, and " +
                     "only the names in the mask. Hit key... ",
                 19, 60, AlertColors(ui));
      given = *typed;
      continue;
    }
    if (typed) Rewrite(field, *typed);
    return typed;
  }
}

std::optional<std::string> EditNewBaseName(const Ui& ui, std::string_view base_name) {
  FastPrint("NEW FILENAME:", kPromptRow, 58, ui.Colors.InfoTextColor);
  const Field field = PromptField(ui, 72, 8);
  // Esc, an empty field and a name of which CleanFileName leaves nothing all end as the empty
  // string, and so cancel.
  const std::string name =
      CleanFileName(AskForName(ui, field, base_name, PromptTopic::kBaseName).value_or(""));
  if (name.empty()) return std::nullopt;
  Rewrite(field, name);
  return name;
}

// Examples: flows\\day gives C:\FLOWS\DAY\, \flows gives C:\FLOWS\, and an empty text gives C:\.
// After a drive without a backslash the rest is dropped, so d:flows gives D:\.
std::string NormalizePath(std::string_view typed) {
  std::string path = UpperCase(typed);
  if (HasDrive(path) && path.substr(2, 1) != "\\") {
    path.resize(2);
  } else if (!HasDrive(path)) {
    // Relative to the working directory, which is the root of C:.
    path.insert(0, path.starts_with('\\') ? "C:" : "C:\\");
  }
  std::string single;
  for (const char character : path) {
    if (character != '\\' || !single.ends_with('\\')) single += character;
  }
  return WithTrailingBackslash(single);
}

bool CheckOrCreatePath(const Ui& ui, std::string_view path, AllowCreatePath create) {
  std::string directory = NormalizePath(path);
  // DirectoryExists and OfferToCreate are given the name without its trailing backslash. A bare C:
  // then has length 2 and counts as a root, which passes without a look at the disk.
  if (!directory.empty()) directory.pop_back();
  const bool is_root = Count(directory) == (HasDrive(directory) ? 2 : 0);
  if (is_root || (LeavesRoomForAName(directory) && DirectoryExists(directory))) return true;

  // A path in which no file could be named is not offered for creation, only reported.
  if (create == AllowCreatePath::kYes && LeavesRoomForAName(directory)) {
    SpeakerTone(kBadPath);
    return OfferToCreate(ui, directory);
  }
  SayPathDoesNotExist(ui);
  return false;
}

void ShowFreeSpace(const Ui& ui, std::string_view path) {
  HideCursor();
  FastPrint(" Checking. Be sure to close drive door...  ", 25, kHintColumn, ui.Colors.BoxTextColor);
  const char drive = DriveOf(path);
  const Result<std::int64_t> free = DiskFreeSpace(drive);
  std::string text = std::string("Free space on Drive ") + drive + " =";
  text += free ? SpacedNumber(*free) + "bytes." : " !ZERO! bytes. BAD PATH OR DRIVE!";
  if (VariantOf(ui.Owner).Prompts.SaysHitKey) text += " Hit key...";
  // The text is fitted to the whole row, so it also covers the message from column 15, and it
  // stays until a key is hit.
  FastPrint(FitText(text, kScreenColumns), 25, 1, ui.Colors.BoxFrameColor);
  ReadKeyCode();
}

// Only the letter varies: on drive C the result is C:\, with the trailing backslash that
// NormalizePath also gives.
std::string CurrentDirPath() { return {CurrentDriveLetter(), ':', '\\'}; }

}  // namespace vardune
