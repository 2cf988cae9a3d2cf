/*
 * Keeps the data file and its side files in step by preparing the new contents of all of them in
 * memory and handing them to SaveFiles in one call. Inserting and removing both go through
 * Rearrange, which is driven by a list of origins and builds a new study, raw readings, deck and
 * levels from it. Replacing leaves the order alone and so writes just the data and raw files. The
 * caller's `data` and `raw` are replaced last, so an error on the way leaves them as they were.
 */
#include "fielddata/lib/study_files.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <utility>

#include "platform/disk/files.h"
#include "toolkit/data/data_file.h"
#include "toolkit/data/derived_values.h"
#include "toolkit/text/paths.h"

namespace vardune::fielddata {
namespace {

using FileChanges = std::vector<FileChange>;
using hydraulics::kWslFileExtension;

// Nothing is written here: a study or reading that can't be encoded is reported before any file is
// touched.
Result<FileChanges> StudyAndRawFiles(std::string_view name, const Study& study,
                                     const RawSections& raw) {
  const Result<std::string> study_bytes = EncodeStudy(study);
  if (!study_bytes) return study_bytes.Error();
  const Result<std::string> raw_bytes = EncodeRawFile(raw, study);
  if (!raw_bytes) return raw_bytes.Error();
  return FileChanges{{std::string(name), *study_bytes},
                     {WithExtension(name, kRawFileExtension), *raw_bytes}};
}

// A study without a deck file has blank records, which are not saved.
Result<ImportedDeck> ReadDeck(const CommonDataSet& data) {
  const std::string path = data.SideFileName(kDeckFileExtension);
  // The blank records match the sections one for one, so callers can index them without asking
  // whether the file exists.
  if (!FileExists(path))
    return ImportedDeck{{}, std::vector<DeckRecord>(data.Study.Sections.size())};
  const Result<std::string> bytes = ReadFile(path);
  if (!bytes) return bytes.Error();
  return DecodeDeckFile(*bytes, data.Study.CrossSectionCount());
}

// The numbers 1, 2, ... of the study's cross-sections.
std::vector<int> PresentOrder(const Study& study) {
  std::vector<int> order(study.Sections.size());
  std::iota(order.begin(), order.end(), 1);
  return order;
}

// The step-backwater range stays with its cross-sections, or with the nearest one that is left.
int Renumbered(int number, const std::vector<int>& origins) {
  // 0 is no cross-section, and must not be looked up: in `origins` a 0 marks the added one.
  if (number == 0) return 0;
  const auto found = std::ranges::find(origins, number);
  // With the second of four sections removed, `origins` is 1, 3, 4, so 3 becomes 2 and 4 becomes
  // 3. The removed 2 stays 2, which is now the old 3. If the fourth was removed, 4 is cut down to
  // 3.
  if (found != origins.end()) return static_cast<int>(found - origins.begin()) + 1;
  return std::min(number, static_cast<int>(origins.size()));
}

// `origins` gives for each place the number of the cross-section that goes there, or 0 for `added`.
Status Rearrange(CommonDataSet& data, RawSections& raw, const std::vector<int>& origins,
                 const SectionCopy& added) {
  const Result<ImportedDeck> old_deck = ReadDeck(data);
  if (!old_deck) return old_deck.Error();

  Study study{data.Study.Header, {}};
  RawSections new_raw;
  ImportedDeck deck{old_deck->Header, {}};
  // The three lists grow together, so that one index means the same cross-section in each.
  for (const int origin : origins) {
    // Taken from the study in memory, so edits not yet saved go to disk with this change.
    study.Sections.push_back(origin == 0 ? added.Record : data.Study.Section(origin));
    new_raw.push_back(origin == 0 ? added.Raw : raw[origin - 1]);
    deck.Records.push_back(origin == 0 ? added.Deck : old_deck->Records[origin - 1]);
  }
  study.Header.StartXs = Renumbered(study.Header.StartXs, origins);
  study.Header.EndXs = Renumbered(study.Header.EndXs, origins);
  // Has to come after the sections are in place and before the study is encoded, or the recount
  // would miss the file.
  RecountCalibrationSets(study);

  Result<FileChanges> files = StudyAndRawFiles(data.DataFileName, study, new_raw);
  if (!files) return files.Error();
  // Needs both studies, the old one to go with the existing levels and the new one for the result,
  // so `data.Study` can't be overwritten yet.
  const auto levels =
      hydraulics::RearrangeWslFile(data.DataFileName, data.Study, study, origins, added.Levels);
  if (!levels) return levels.Error();
  files->push_back(*levels);
  const std::string deck_path = data.SideFileName(kDeckFileExtension);
  if (FileExists(deck_path)) files->push_back({deck_path, EncodeDeckFile(deck)});
  if (const Status saved = SaveFiles(*files); !saved) return saved;

  // Reached only once the files are saved. The study in memory now equals the one on disk, hence
  // the cleared flag.
  data.Study = std::move(study);
  data.ChangedFlag = false;
  raw = std::move(new_raw);
  return {};
}

}  // namespace

Status WriteStudyAndRaw(std::string_view data_file_name, const Study& study,
                        const RawSections& raw) {
  const Result<FileChanges> files = StudyAndRawFiles(data_file_name, study, raw);
  if (!files) return files.Error();
  return SaveFiles(*files);
}

Status CreateStudyFiles(std::string_view data_file_name, const Study& study,
                        const RawSections& raw) {
  Result<FileChanges> files = StudyAndRawFiles(data_file_name, study, raw);
  if (!files) return files.Error();
  for (const std::string_view extension : {kDeckFileExtension, kWslFileExtension}) {
    // A change without bytes removes the file.
    files->push_back({WithExtension(data_file_name, extension), std::nullopt});
  }
  return SaveFiles(*files);
}

Result<FileChanges> CopiesOfSideFiles(const CommonDataSet& data,
                                      std::string_view new_data_file_name) {
  FileChanges files;
  for (const std::string_view extension : kSideFileExtensions) {
    // Entered without bytes first, which means removal. If the source doesn't exist the entry
    // stays that way, so no side file of an earlier study survives under the new name.
    FileChange& copy = files.emplace_back(FileChange{WithExtension(new_data_file_name, extension)});
    const std::string source = data.SideFileName(extension);
    if (!FileExists(source)) continue;
    const Result<std::string> bytes = ReadFile(source);
    if (!bytes) return bytes.Error();
    copy.Bytes = *bytes;
  }
  return files;
}

SectionCopy BlankSection() {
  SectionCopy blank;
  blank.Record.Points = {{1, 100}, {5, 98}, {10, 100}};
  // EncodeRawFile refuses a section whose readings don't match its points in number.
  blank.Raw.resize(blank.Record.Points.size());
  return blank;
}

Result<SectionCopy> CopySection(const CommonDataSet& data, const RawSections& raw, int number) {
  const Result<ImportedDeck> deck = ReadDeck(data);
  if (!deck) return deck.Error();
  const hydraulics::WslReading levels = hydraulics::ReadWslFile(data);
  // Only a read error stops the copy; with any other result the table is used as it was returned.
  if (levels.Result == hydraulics::WslFileResult::kReadError) return ErrorCode::kDeviceError;
  const int index = number - 1;
  return SectionCopy{data.Study.Section(number), raw[index], deck->Records[index],
                     levels.Table.OfSection(index)};
}

Status InsertSection(CommonDataSet& data, RawSections& raw, int number,
                     const SectionCopy& section) {
  const int count = data.Study.CrossSectionCount();
  if (count >= kMaxSections || number < 1 || number > count + 1) {
    return ErrorCode::kSubscriptOutOfRange;
  }
  std::vector<int> origins = PresentOrder(data.Study);
  // With three sections, number 2 gives 1, 0, 2, 3 and number 4 gives 1, 2, 3, 0.
  origins.insert(origins.begin() + number - 1, 0);
  return Rearrange(data, raw, origins, section);
}

Status ReplaceSection(CommonDataSet& data, RawSections& raw, int number,
                      const SectionCopy& section) {
  if (number < 1 || number > data.Study.CrossSectionCount()) return ErrorCode::kSubscriptOutOfRange;
  // Works on copies, so a failed save leaves the caller's data untouched.
  Study study = data.Study;
  RawSections new_raw = raw;
  study.Section(number) = section.Record;
  new_raw[number - 1] = section.Raw;
  if (const Status saved = WriteStudyAndRaw(data.DataFileName, study, new_raw); !saved)
    return saved;

  data.Study = std::move(study);
  data.ChangedFlag = false;
  raw = std::move(new_raw);
  return {};
}

Status RemoveSection(CommonDataSet& data, RawSections& raw, int number) {
  std::vector<int> origins = PresentOrder(data.Study);
  // Nothing erased means that the number isn't in the study, which makes this the range check as
  // well.
  if (std::erase(origins, number) == 0) return ErrorCode::kSubscriptOutOfRange;
  // No origin is 0 here, so the loop never takes a record from the empty section.
  return Rearrange(data, raw, origins, {});
}

}  // namespace vardune::fielddata
