/*
 * Asks for file names and creates, copies or opens the files of a study. NewDataFile and
 * SaveToNewDataFile both get a path from a dialogue of directory, name and overwrite question,
 * write to the disk, and only then let the data in memory take the new name. OpenRawFile runs on a
 * study that is already loaded and finds the readings by its file name.
 */
#include "fielddata/files/file_operations.h"

#include "fielddata/lib/study_files.h"
#include "toolkit/data/data_file.h"
#include "toolkit/lowlevel/text_screen.h"
#include "toolkit/text/masks.h"
#include "toolkit/text/paths.h"
#include "toolkit/text/texts.h"
#include "toolkit/ui/data_file_screens.h"
#include "toolkit/ui/field_editor.h"
#include "toolkit/ui/prompts.h"

namespace vardune::fielddata {
namespace {

// The full name of a data file in `directory`; nothing after Esc or without a name.
std::optional<std::string> AskFileName(const Ui& ui, const std::string& directory, int label_column,
                                       const std::string& base_name) {
  // The label is 11 characters wide and the field starts 12 columns on, which leaves one column
  // between them: a label at 50 ends at 60, and the field starts at 62.
  FastPrint(" Filename: ", 24, label_column, ui.Colors.InfoTextColor);
  const Field field{.Row = 24,
                    .Column = label_column + 12,
                    .Picture = TextPicture(kBaseNameLength),
                    .FinalColor = ui.Colors.FieldColor,
                    .UpperCase = true};
  const auto edited = EditField(field, base_name);
  // The name is tested after cleaning, so an entry of which nothing remains counts as no name.
  const std::string name = CleanFileName(edited.Value);
  if (edited.Key == key::kEsc || name.empty()) return std::nullopt;
  // Shows the cleaned name, which is the one used for the file, in place of what was typed.
  FastPrint(FitText(name, kBaseNameLength), field.Row, field.Column, kKeepColor);
  return directory + name + std::string(kDataFileExtension);
}

// Yes also when there is nothing to overwrite.
Answer MayOverwrite(const Ui& ui, const std::string& path, const std::string& lead_in, int width) {
  if (!FileExists(path)) return Answer::kYes;
  return AskNotice(
      ui, {path + lead_in + "OVERWRITE it? <Y>es; <N>o, go back to name; <ESC>, cancel.", 16, width,
           Tone{100, 2}});
}

// Each round begins with the directory. Esc at the name and <N>o at the overwrite question both
// lead back there; Esc at the directory or a cancelled overwrite ends with no name.
std::optional<std::string> AskNewStudyName(const Ui& ui) {
  while (const auto directory =
             EditDataPath(ui, " Opening new VARDUNE data file: ", AllowCreatePath::kYes)) {
    const std::optional<std::string> path = AskFileName(ui, *directory, 50, "");
    if (!path) continue;
    const Answer answer =
        MayOverwrite(ui, *path, std::string(" already exists. ") + kLineBreak, 64);
    if (answer == Answer::kYes) return path;
    if (answer == Answer::kCancel) break;
  }
  return std::nullopt;
}

// Unlike AskNewStudyName, <N>o asks for the name again in the same directory, because the inner
// loop goes on. Esc at the name leaves the inner loop and returns to the directory.
std::optional<std::string> AskOtherName(const Ui& ui, const CommonDataSet& data) {
  while (const auto directory = EditDataPath(ui, "", AllowCreatePath::kYes)) {
    while (const auto path = AskFileName(ui, *directory, 60, data.BaseName)) {
      // The study's own file is no new name. Tested before the overwrite question, which would
      // otherwise be asked about the loaded file itself.
      if (IsSameFile(*path, data.DataFileName)) return std::nullopt;
      const Answer answer = MayOverwrite(ui, *path, " already exists, ", 60);
      if (answer == Answer::kYes) return path;
      if (answer == Answer::kCancel) return std::nullopt;
    }
  }
  return std::nullopt;
}

void ShowNewPathNote(const Ui& ui) {
  const std::string path_name = ui.Owner == Program::kDop2vdk ? "Output Path" : "Data Path";
  ShowNotice(ui,
             {std::string("   Please note that further modifications to your file are saved to the "
                          "*new* Data Path.") +
                  kLineBreak + "   If the new " + path_name +
                  " is a floppy drive you must not remove or change the diskette. ",
              9, 60});
}

}  // namespace

bool NewDataFile(Ui& ui, CommonDataSet& data, Units units) {
  const std::optional<std::string> path = AskNewStudyName(ui);
  if (!path) return false;
  FastPrint("Saving " + *path, 25, 2, ui.Colors.InfoTextColor);
  Study study;
  study.Header.UnitsFlag = units;
  study.Header.UseGivenN = true;
  // The files come first: if they cannot be made, the study in memory is still the earlier one.
  if (const Status created = CreateStudyFiles(*path, study, {}); !created) {
    ShowSavingError(ui, *path, created.Error());
    return false;
  }
  // Assigns a whole new data set, so nothing of the earlier study stays behind in its other
  // members. The file name has to be adopted after this, or it would be wiped again.
  data = {study};
  AdoptDataFileName(ui, data, *path);
  return true;
}

bool SaveToNewDataFile(Ui& ui, CommonDataSet& data) {
  const std::optional<std::string> path = AskOtherName(ui, data);
  if (!path) return false;
  ShowProgressLine(ui, " Saving " + *path + " ");
  // Collected while `data` still has the old name, from which the side files are found, and then
  // handed to SaveDataFile together with the study.
  const Result<std::vector<FileChange>> side_files = CopiesOfSideFiles(data, *path);
  if (!side_files) {
    ShowNotice(ui, {" ERROR copying files! Check your disk. ", 16, 39, Tone{200, 1}});
    return false;
  }
  // A separate data set carries the new name during the save, so a failure leaves `data` with its
  // old name and its changed flag.
  CommonDataSet renamed = {.Study = data.Study, .DataFileName = *path};
  if (!SaveDataFile(ui, renamed, *side_files)) return false;

  // Remembered before AdoptDataFileName, which can change the path; the note is shown only if the
  // directory is a different one.
  const std::string old_directory = ui.DataPath;
  data.ChangedFlag = false;
  AdoptDataFileName(ui, data, *path);
  if (ui.DataPath != old_directory) ShowNewPathNote(ui);
  return true;
}

Notice MissingRawFileNotice(const CommonDataSet& data) {
  return {"RAW data file (" + data.SideFileName(kRawFileExtension) + ") not found!" + kLineBreak +
              "   A new, blank RAW file will be created." + kLineBreak +
              "   If you know your RAW file exists, you should leave the program and "
              "make sure your .KWZ files are in the same directory as your .VDK files and this "
              "directory is your INPUT File Path.",
          8, 60};
}

std::optional<RawSections> OpenRawFile(const Ui& ui, const CommonDataSet& data) {
  // Without cross-sections there are no readings to miss, so a missing file is neither announced
  // nor created.
  if (data.Study.Sections.empty()) return RawSections{};
  const std::string path = data.SideFileName(kRawFileExtension);
  if (!FileExists(path)) {
    ShowNotice(ui, MissingRawFileNotice(data));
    RawSections blank = BlankRawSections(data.Study);
    // The study can be worked on all the same: the next save of any readings tries again.
    if (!WriteRawFile(data, blank)) ShowSavingError(ui, path);
    return blank;
  }
  // A file that exists but cannot be read gives no result, rather than blanks that a later save
  // would write over it.
  Result<RawSections> raw = ReadRawFile(data);
  if (raw) return *std::move(raw);
  ShowLoadingError(ui, path);
  return std::nullopt;
}

}  // namespace vardune::fielddata
