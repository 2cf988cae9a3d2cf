// The WSL file (.YPD) beside a data file: the 20 calibration flows; for each flow and
// cross-section the conveyance and the backwater level; then for each the direct-entry level. It
// holds no counts, so it can only be read together with its study.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "hydraulics/lib/wsl_table.h"
#include "platform/disk/files.h"
#include "toolkit/data/data_set.h"

namespace vardune::hydraulics {

constexpr std::string_view kWslFileExtension = ".YPD";

enum class WslFileResult {
  kRead = 0,
  kMissing = -1,
  kReadError = -3,
  kMismatch = -4,  // It was written for other flows or cross-sections, or is damaged.
};

// Table is usable whatever the result: when the file gave nothing, it holds just the typed levels
// that the records of the direct-entry cross-sections keep.
struct WslReading {
  WslTable Table;
  WslFileResult Result = WslFileResult::kRead;
  bool OtherFlows = false;  // with kMismatch: the file's calibration flows differ from the study's
  bool NotFinite = false;   // with kMismatch: its size fits, but it holds a value that is no number
};

// Also takes the older form, which ends before the direct-entry levels.
WslReading DecodeWslFile(std::string_view bytes, const Study& study);

// kOverflow when a level is not finite.
Result<std::string> EncodeWslFile(const Study& study, const WslTable& table);

WslReading ReadWslFile(const CommonDataSet& data);
Status WriteWslFile(const CommonDataSet& data, const WslTable& table);

// The words of the box that tells why the study's WSL file was not used, which the next save of
// levels will replace; empty when it was read, or when there is none.
std::string UnusedWslFileText(const CommonDataSet& data, const WslReading& reading);

// Saves the data file and its WSL file together, or neither.
Status WriteStudyAndWsls(std::string_view data_file_name, const Study& study,
                         const WslTable& table);

// Keeps the WSL file in step when cross-sections are added, inserted or removed: the change to
// save in one SaveFiles call with the data file. `before` is the study as it stands on disk.
// `origins` gives, for each cross-section of `after`, its number in `before`, or 0 for a new one,
// which gets `added`. A study without a WSL file stays without one, and one whose file does not fit
// it keeps the file as it is.
Result<FileChange> RearrangeWslFile(std::string_view data_file_name, const Study& before,
                                    const Study& after, std::span<const int> origins,
                                    const SectionLevels& added);

}  // namespace vardune::hydraulics
