/*
 * Loads, saves and clears the study in a CommonDataSet, with progress and errors shown on the
 * screen. A load reads the file first and replaces the study and its name only on success. Every
 * save ends in SaveAnnounced, which writes the study together with its side files and records the
 * outcome in ChangedFlag. The bool results tell the caller whether the step was done or may go on.
 */
#include "toolkit/ui/data_file_screens.h"

#include <algorithm>

#include "platform/speaker.h"
#include "toolkit/data/data_file.h"
#include "toolkit/lowlevel/input.h"
#include "toolkit/lowlevel/text_screen.h"
#include "toolkit/text/paths.h"
#include "toolkit/text/texts.h"
#include "toolkit/ui/boxes.h"
#include "toolkit/ui/choosers.h"
#include "toolkit/ui/data_path.h"
#include "toolkit/ui/notice.h"
#include "toolkit/ui/prompts.h"

namespace vardune {
namespace {

// Cut at the right edge, so that a long path keeps the line on its row.
std::string WithinRow(std::string text, int column) {
  // Text printed from column 2 may be one character shorter than from column 1. The minimum keeps
  // resize from lengthening a short text.
  text.resize(std::min(text.size(), static_cast<std::size_t>(kScreenColumns - column + 1)));
  return text;
}

Status WriteWithSideFiles(const CommonDataSet& data, std::vector<FileChange> files) {
  // Encoding comes before any writing, so a study that cannot be encoded leaves its side files
  // unwritten too.
  Result<std::string> bytes = EncodeStudy(data.Study);
  if (!bytes) return bytes.Error();
  // The study joins the side files as the last entry, and all go to a single SaveFiles call.
  files.push_back({data.DataFileName, *std::move(bytes)});
  return SaveFiles(files);
}

bool SaveAnnounced(const Ui& ui, CommonDataSet& data, std::string_view announcement,
                   std::vector<FileChange> side_files) {
  // Only the bottom row is kept, so the progress line and an error printed over it disappear on
  // return.
  const ScreenKeeper progress_line(FullRows(kScreenRows, kScreenRows));
  ShowProgressLine(ui, announcement);
  const Status written = WriteWithSideFiles(data, std::move(side_files));
  const bool saved = static_cast<bool>(written);
  // A failed save marks the data as changed even if it was not before, so SaveIfChanged will try
  // again.
  data.ChangedFlag = !saved;
  if (!saved) ShowSavingError(ui, data.DataFileName, written.Error());
  return saved;
}

}  // namespace

void ShowProgressLine(const Ui& ui, std::string_view text) {
  ClearRow(25, ui.Colors.ProgressLineColor);
  FastPrint(WithinRow(std::string(text), 1), 25, 1, ui.Colors.InfoTextColor);
}

void ShowSavingError(const Ui& ui, std::string_view path, ErrorCode error) {
  // A name that is not allowed gets its own explanation, since checking the disk would not help.
  if (error == ErrorCode::kBadFileName) {
    ShowNotice(ui, {"   FILE SAVING ERROR! No file can have that name: a name holds none of : * ? "
                    "\" < > | and has not the form RIV~1, which stands for a long name on this "
                    "disk. Try another name.",
                    9, 60, Tone{500, 1}});
    return;
  }
  SpeakerTone(500, 1);
  // The name comes first; the advice where the row has room for it.
  std::string text = " FILE SAVING ERROR! " + std::string(path) + " is not saved.";
  const std::string advice = " Try another name and/or check your disk. ";
  // The advice is added whole or not at all. If the path alone is too long for the row, WithinRow
  // cuts the end of the message.
  text += text.size() + advice.size() <= static_cast<std::size_t>(kScreenColumns) ? advice : " ";
  ClearRow(25, ui.Colors.BoxFrameColor);
  FastPrint(WithinRow(text, 1), 25, 1, ui.Colors.BoxFrameColor);
  // SaveAnnounced restores this row as it returns, so without the wait the message would vanish
  // unread.
  ReadKeyCode();
}

void ShowLoadingError(const Ui& ui, std::string_view path) {
  SpeakerTone(500, 2);
  FastPrint(WithinRow("ERROR Loading " + std::string(path), 2), 24, 2, ui.Colors.BoxFrameColor);
  ReadKeyCode();
}

std::optional<std::string> ChooseDataFile(const Ui& ui, std::string_view directory) {
  const auto name =
      PickFile(ui, " Choose VDK data file to LOAD:", directory, ExtensionMask(kDataFileExtension));
  if (!name) return std::nullopt;
  // The two are joined as they stand, so the directory must end in its separator.
  return std::string(directory) + *name;
}

std::optional<std::string> AskDataFile(const Ui& ui, std::string_view path_title) {
  const auto directory = EditDataPath(ui, path_title);
  return directory ? ChooseDataFile(ui, *directory) : std::nullopt;
}

void AdoptDataFileName(Ui& ui, CommonDataSet& data, std::string_view path) {
  // The name is handed on and kept in jobs, so its alias must go on naming this study.
  BindAliases(path);
  data.DataFileName = path;
  data.BaseName = BaseNameOf(data.DataFileName);
  const std::string directory = DirectoryOf(data.DataFileName);
  // A bare file name has no directory and leaves the current data path alone.
  if (!directory.empty()) AdoptDataPath(ui, directory);
}

bool LoadDataFile(Ui& ui, CommonDataSet& data, std::string_view path) {
  ShowProgressLine(ui, " Loading " + std::string(path) + " ");
  // The study is read into a local result, so after a failure the data set still holds its old
  // study, name and flag.
  Result<Study> study = ReadStudy(path);
  if (!study) {
    ShowLoadingError(ui, path);
    return false;
  }
  data.Study = *std::move(study);
  data.ChangedFlag = false;
  AdoptDataFileName(ui, data, path);
  return true;
}

bool SaveDataFile(const Ui& ui, CommonDataSet& data, std::vector<FileChange> side_files) {
  return SaveAnnounced(ui, data, " Saving " + data.DataFileName + " ", std::move(side_files));
}

bool SaveEditedStudy(const Ui& ui, CommonDataSet& data, const Study& edited,
                     std::vector<FileChange> side_files) {
  // The save runs on a copy under the same names. If it fails, the caller's data keeps its study
  // and its ChangedFlag, and the edits remain only in `edited`.
  CommonDataSet saved = {edited, data.BaseName, data.DataFileName};
  if (!SaveDataFile(ui, saved, std::move(side_files))) return false;
  data = std::move(saved);
  return true;
}

bool SaveIfChanged(const Ui& ui, CommonDataSet& data) {
  // True also means that there was nothing to save: no file is loaded or nothing has changed.
  // False means that a save was tried and failed.
  return !data.FileLoaded() || !data.ChangedFlag || SaveDataFile(ui, data);
}

bool RequireCalibrationFlows(const Ui& ui, const HeaderRecord& header) {
  if (header.CalibrationFlowCount > 0) return true;
  ShowNotice(ui, {" You have no flows to model. Set Calibration Flows. ", 8});
  return false;
}

bool ClearFileFromMemory(const Ui& ui, CommonDataSet& data) {
  if (!data.FileLoaded()) {
    const std::string_view text =
        ui.Owner == Program::kDop2vdk ? "No file loaded." : " No file loaded. ";
    // The box is as wide as its text, which therefore stays on one line.
    MessageBox(text, 8, Count(text), InfoColors(ui));
    return false;
  }
  const std::string question = "   Are you sure you want to clear file: " + data.DataFileName +
                               " from memory, <Y>es or <N>o?";
  // Esc counts as No here: anything but Yes keeps the study in memory.
  if (YesNoBox(question, 8, 68, AlertColors(ui)) != Answer::kYes) return false;
  ClearDataSet(data);
  return true;
}

}  // namespace vardune
