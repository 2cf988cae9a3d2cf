// A study is a data file with up to three side files (.KWZ, .KLT, .YPD) that are meaningless once
// they are out of step with it. Each operation here saves all that it touches, or nothing.
#pragma once

#include <array>
#include <string_view>

#include "fielddata/lib/deck_file.h"
#include "fielddata/lib/raw_file.h"
#include "hydraulics/lib/wsl_file.h"
#include "hydraulics/lib/wsl_table.h"
#include "platform/disk/files.h"
#include "toolkit/data/data_set.h"

namespace vardune::fielddata {

// The side files that the study knows of (toolkit/data/data_set.h) are these formats' own.
static_assert(kSideFileExtensions ==
              std::array{kRawFileExtension, kDeckFileExtension, hydraulics::kWslFileExtension});

// The data file and the raw file, after points or readings were edited.
Status WriteStudyAndRaw(std::string_view data_file_name, const Study& study,
                        const RawSections& raw);

// The same for a new study: it also removes what an earlier one of that name left behind.
Status CreateStudyFiles(std::string_view data_file_name, const Study& study,
                        const RawSections& raw);

// What to save along with the loaded study under another name: copies of the side files that it
// has, and the removal of the target's old ones.
Result<std::vector<FileChange>> CopiesOfSideFiles(const CommonDataSet& data,
                                                  std::string_view new_data_file_name);

// A cross-section with all that belongs to it.
struct SectionCopy {
  CrossSectionRecord Record;
  RawPoints Raw;
  DeckRecord Deck{};
  hydraulics::SectionLevels Levels;
};

// A V of three points, so that plots and reports have something to work on.
SectionCopy BlankSection();

Result<SectionCopy> CopySection(const CommonDataSet& data, const RawSections& raw, int number);

// These save at once, and change `data` and `raw` only when that succeeded. `number` is the one
// that the new cross-section gets, so the count plus 1 appends it. A full study, or a number that
// is out of range, is kSubscriptOutOfRange.
Status InsertSection(CommonDataSet& data, RawSections& raw, int number, const SectionCopy& section);
Status ReplaceSection(CommonDataSet& data, RawSections& raw, int number,
                      const SectionCopy& section);  // The deck record and the levels stay.
Status RemoveSection(CommonDataSet& data, RawSections& raw, int number);

}  // namespace vardune::fielddata
