/*
 * Brings a survey into memory and saves single cross-sections, keeping the study and its readings
 * in step. Loading and taking over a hand-off fill a copy of the state, which is adopted once both
 * the study and its readings are there; a new survey fills the state itself. SaveSection
 * recalculates the flows and then inserts or replaces the section, and AppendBlankSection is a
 * call of it with the next free number.
 */
#include "fielddata/field_data.h"

#include "fielddata/files/file_operations.h"
#include "fielddata/lib/calculated_flows.h"
#include "fielddata/lib/study_files.h"
#include "fielddata/saved_ratings.h"
#include "hydraulics/editors/stage_editor.h"
#include "toolkit/text/numbers.h"
#include "toolkit/ui/data_file_screens.h"

namespace vardune::fielddata {
namespace {

// TANBRIK's worksheets need a first point to stand on; an import brings its own cross-sections.
bool OpenReadings(FieldData& app) {
  std::optional<RawSections> raw = OpenRawFile(app.Ui, app.Data);
  if (!raw) return false;
  app.Raw = *std::move(raw);
  // The other programs accept a survey without sections. For TANBRIK the first one is saved at
  // once, so a failure to write it makes the whole opening fail.
  if (!app.Raw.empty() || app.Ui.Owner != Program::kTanbrik) return true;
  return AppendBlankSection(app);
}

// Lets `load` and the opening of the readings work on a copy, which is adopted if both succeed.
bool AdoptSurvey(FieldData& app, const std::function<bool(FieldData&)>& load) {
  // Starts with empty data and a copy of the Ui, so what a failed load changes there is dropped
  // with the copy.
  FieldData loaded = {.Ui = app.Ui};
  if (!load(loaded) || !OpenReadings(loaded)) return false;
  // Of the Ui only the path is taken over, and PlotPosition keeps its value.
  app.Ui.DataPath = loaded.Ui.DataPath;
  app.Data = std::move(loaded.Data);
  app.Raw = std::move(loaded.Raw);
  return true;
}

}  // namespace

ProgramTexts FieldDataTexts(Program program, const std::string& name) {
  return {.Owner = program,
          .Name = name,
          .Needs = "You must have at least 512kb RAM.",
          .Errors = {.Heading = " There has been an ERROR --> CODE # ",
                     .Arithmetic = "OVERFLOW, DIVISION BY ZERO or ILLEGAL FUNCTION ",
                     .TrapFailure = "ERROR-CATCHING ERROR ",
                     .BadRecord = "",
                     .TellProgrammer = program == Program::kDop2vdk,
                     .Prompt = "Hit key to return to " + name + ", or <ESC> to exit to DOS. "}};
}

bool SaveSection(FieldData& app, int number, const CrossSectionRecord& section,
                 const RawPoints& raw) {
  ShowProgressLine(app.Ui, " Saving XS " + SpacedNumber(number));
  SectionCopy edited = {section, raw};
  // Done before the branch, so that an inserted and a replaced section both get fresh flows,
  // whatever CalcFlow the caller passed.
  RecalcSectionFlows(edited.Record);
  // In a study of 4 cross-sections, 5 is inserted as a new one, while 1 to 4 go on to be replaced.
  if (number > app.Data.Study.CrossSectionCount()) {
    const Status saved = InsertSection(app.Data, app.Raw, number, edited);
    if (!saved) ShowSavingError(app.Ui, app.Data.DataFileName);
    return static_cast<bool>(saved);
  }
  // The refit gets the section as last saved and a copy of the study that holds the edited one.
  // Working on a copy leaves `app` alone if the save fails.
  Study study = app.Data.Study;
  study.Section(number) = edited.Record;
  const hydraulics::StudyRegression regression =
      RefitSavedSection(app.Data.Study.Section(number), study, number - 1);
  // Takes back what the refit made of this section, so that it is saved too.
  edited.Record = study.Section(number);
  if (!ReplaceSection(app.Data, app.Raw, number, edited)) {
    ShowSavingError(app.Ui, app.Data.DataFileName);
    return false;
  }
  // Reported only after the save, since a failed one discards the refit.
  hydraulics::TellRatings(app.Ui, regression);
  return true;
}

bool AppendBlankSection(FieldData& app) {
  return SaveSection(app, app.Data.Study.CrossSectionCount() + 1, {.Points = {PointRecord{}}},
                     {RawPointRecord{}});
}

void LoadSurvey(FieldData& app, std::string_view path_title) {
  const std::optional<std::string> path = AskDataFile(app.Ui, path_title);
  if (!path) return;
  AdoptSurvey(app, [&](FieldData& copy) { return LoadDataFile(copy.Ui, copy.Data, *path); });
}

bool NewSurvey(FieldData& app, Units units) {
  // Not through a copy: the new study may just have replaced the loaded one on the disk.
  if (!NewDataFile(app.Ui, app.Data, units)) return false;
  // For a study without sections OpenRawFile gives an empty list, so what can fail here is the
  // saving of TANBRIK's first section.
  if (OpenReadings(app)) return true;
  ClearDataSet(app.Data);
  return false;
}

void ClearSurvey(FieldData& app) {
  if (!ClearFileFromMemory(app.Ui, app.Data)) return;
  app.Raw.clear();
  app.Data.Study.Header.UnitsFlag = LoadConfig().ValueOr({}).UnitsFlag;
}

std::optional<SuiteHandoff> TakeOverSurvey(FieldData& app, const HandoffTexts& texts) {
  std::optional<SuiteHandoff> handoff;
  const auto load = [&](FieldData& copy) {
    // Kept outside the lambda because AdoptSurvey passes on only a bool. If the readings then fail
    // to open, the hand-off is withheld although it was read.
    handoff = ReadHandOff(copy.Ui, copy.Data, texts);
    // A hand-off without a study still gives the data path; a failed load leaves it as it was.
    if (!handoff) app.Ui.DataPath = copy.Ui.DataPath;
    return handoff.has_value();
  };
  return AdoptSurvey(app, load) ? handoff : std::nullopt;
}

}  // namespace vardune::fielddata
