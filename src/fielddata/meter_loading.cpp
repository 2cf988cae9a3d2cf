/*
 * Reads the meter table that a study's header names and offers a replacement if that file is
 * missing. LoadMeterFile runs the steps in order: default name, path, offer, read. The header
 * takes a replacement's name last, so a failed read leaves the study with the name it had.
 */
#include "fielddata/meter_loading.h"

#include "fielddata/lib/meter_file.h"
#include "platform/disk/files.h"
#include "toolkit/text/paths.h"
#include "toolkit/text/texts.h"
#include "toolkit/ui/notice.h"
#include "toolkit/ui/prompts.h"

namespace vardune::fielddata {
namespace {

std::optional<std::string> OfferAnotherFile(const Ui& ui, const std::string& missing) {
  const std::string question = "Meter Formula File (" + missing +
                               ") not found! Would you like to load another, <Y>es or <N>o?";
  // Answering no ends quietly. The notice on where meter files belong is for a user who opened the
  // picker and cancelled it.
  if (AskNotice(ui, {question, 9, 46}) != Answer::kYes) return std::nullopt;
  const std::optional<std::string> name =
      PickFile(ui, " Choose Meter Formula file to LOAD (or hit <ESC> to cancel)", CurrentDirPath(),
               ExtensionMask(kMeterFileExtension));
  if (!name) {
    ShowNotice(
        ui, {"   Meter Formula Files (filename.MTR) must be located on the VARDUNE directory. ", 10,
             60});
  }
  return name;
}

}  // namespace

void DefaultMeterFileName(CommonDataSet& data) {
  std::string& name = data.Study.Header.MeterFileName;
  // A name of blanks counts as none.
  if (!TrimText(name).empty()) return;
  name = kDefaultMeterFile;
  data.ChangedFlag = true;
}

std::optional<MeterTable> LoadMeterFile(const Ui& ui, CommonDataSet& data) {
  // Has to come first, since the path is built from the header's name.
  DefaultMeterFileName(data);
  const std::string own = MeterFilePath(data.Study.Header);
  // The offer is for a missing file. One that exists but cannot be read goes to the error notice
  // below.
  const std::optional<std::string> path = FileExists(own) ? own : OfferAnotherFile(ui, own);
  if (!path) return std::nullopt;
  const Result<MeterTable> meters = ReadMeterFile(*path);
  if (!meters) {
    ShowNotice(ui, {"Error reading Meter Formula File: " + *path, 9, 40, {200, 2}});
    return std::nullopt;
  }
  // The paths differ only if a replacement was read, so loading the study's own file does not mark
  // the data as changed here.
  if (*path != own) {
    data.Study.Header.MeterFileName = BaseNameOf(*path);
    data.ChangedFlag = true;
  }
  return *meters;
}

void ShowFormulaError(const Ui& ui) {
  ShowNotice(ui, {" ERROR Calculating vel. Check Meter Formula. ", 8, 45});
}

}  // namespace vardune::fielddata
