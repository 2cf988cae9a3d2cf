#include "import/dop2vdk/import_run.h"

#include <utility>

#include "import/lib/adcp_section.h"
#include "toolkit/lowlevel/console.h"
#include "toolkit/lowlevel/text_screen.h"
#include "toolkit/shell/common_entries.h"
#include "toolkit/text/numbers.h"
#include "toolkit/text/texts.h"
#include "toolkit/ui/data_file_screens.h"

namespace vardune::import {
namespace {

using fielddata::FieldData;

void WriteAccount(const Transect& transect) {
  for (const std::string& note : transect.Notes) ConsoleLine(note);
  ConsoleWrite("Point:");
  for (int number = 1; number <= Count(transect.Ensembles); ++number) {
    ConsoleWrite(SpacedNumber(number));
  }
  ConsoleLine();
}

Notice EarlyEndNotice(const Transect& transect, const std::string& path) {
  const std::string read_error = "File Error reading " + path;
  if (transect.End == TransectEnd::kDamaged) return {read_error, 7, 68};
  if (transect.End == TransectEnd::kNumberTooLarge) {
    return {read_error + kLineBreak + "   Line" + NumberText(transect.FaultyLine) +
                " holds a number beyond 3.4E+38." + kLineBreak +
                "   Nothing of this file was imported.",
            7, 68};
  }
  return {
      "   Reached maximum number of allowable points in cross-section (100).\xFE"
      "   Must stop reading file. Hit key...",
      7, 60};
}

Notice OtherUnitsNotice(const Study& study, const Transect& transect, const std::string& path) {
  return {"   " + path + " is in " + TrimText(UnitsName(transect.UnitsFlag)) +
              " units, but your data file is in " + TrimText(UnitsName(study.Header.UnitsFlag)) +
              " units." + kLineBreak + "   The file was not imported. Hit key...",
          7, 68, Tone{100, 2}};
}

bool Append(FieldData& app, const Transect& transect, const std::string& name) {
  const fielddata::SectionCopy section = SectionOfTransect(transect, name);
  const Units old_units = std::exchange(app.Data.Study.Header.UnitsFlag, transect.UnitsFlag);
  const ScreenKeeper progress_line(FullRows(kScreenRows, kScreenRows));
  if (SaveSection(app, app.Data.Study.CrossSectionCount() + 1, section.Record, section.Raw)) {
    return true;
  }
  app.Data.Study.Header.UnitsFlag = old_units;
  return false;
}

// Tells whether the import goes on.
bool ImportFile(FieldData& app, const std::string& directory, const std::string& name) {
  const std::string path = directory + name;
  ConsoleLine("----------");
  ConsoleLine("Processing " + path);
  const Transect transect = DecodeAdcpFile(ReadFile(path).ValueOr(""));
  WriteAccount(transect);

  const bool has_points = !transect.Ensembles.empty();
  if (has_points && !UnitsFit(app.Data.Study, transect)) {
    ShowNotice(app.Ui, OtherUnitsNotice(app.Data.Study, transect, path));
    return true;
  }
  if (transect.End != TransectEnd::kComplete) {
    ShowNotice(app.Ui, EarlyEndNotice(transect, path));
  }
  return has_points && Append(app, transect, name);
}

}  // namespace

void ImportAdcpFiles(FieldData& app, const std::string& directory, const Lines& names) {
  ClearScreen();
  for (const std::string& name : names) {
    if (!ImportFile(app, directory, name)) break;
  }
  Study finished = app.Data.Study;
  FinishAdcpImport(finished);
  SaveEditedStudy(app.Ui, app.Data, finished);
}

}  // namespace vardune::import
