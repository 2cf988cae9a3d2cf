/*
 * Converts a curve library to and from its bytes, with layout functions that serve reader and
 * writer alike, so that both directions keep the same order of fields. All set records come before
 * the first table, so decoding sizes every curve from its stored count before it reads any pair.
 * Encoding goes the other way and takes the counts from the curves. The functions that take a path
 * only add reading or saving the file.
 */
#include "habitat/lib/curve_library.h"

#include <algorithm>

#include "platform/disk/files.h"
#include "toolkit/text/records.h"
#include "toolkit/text/texts.h"

namespace vardune::habitat {
namespace {

// Used to step over unused records, so it has to equal the number of bytes that SetLayout passes
// for one set.
constexpr int kSetRecordSize = 156;
// Two singles of four bytes each.
constexpr int kPairSize = 8;
constexpr int kMaxAttributes = 2;

// The counts of a curve-set record, which in memory are the sizes of its curves.
struct StoredCounts {
  int Rows = 0;
  std::array<int, kVariables.size()> Pairs{};
};

// With a reader the calls fill `set` and `counts`, with a writer they emit them. A change of order
// or width here therefore changes both directions at once.
void SetLayout(auto& io, auto& set, auto& counts) {
  LabelLayout(io, set.Label);
  io.Int16(set.AttributeCount);
  io.Int16(counts.Rows);
  for (auto& pairs : counts.Pairs) io.Int16(pairs);
  PaddedText(io, set.SetAttributeName1, kNameLength);
  PaddedText(io, set.SetAttributeName2, kNameLength);
  io.Skip(2);
}

// Row r holds the r-th pair of each curve. What stands below the end of a curve means nothing.
void TableLayout(auto& io, auto& set) {
  // All 100 rows are passed however short the curves are, so a set takes 100 * 4 * 8 = 3200 bytes.
  // If velocity has three pairs and depth one, row 1 handles a velocity pair and skips eight bytes
  // for depth. When reading, the curves must already have their final sizes.
  for (int row = 0; row < kMaxCurvePairs; ++row) {
    for (auto& curve : set.Curves) {
      if (row < Count(curve)) {
        io.Single(curve[row].Value);
        io.Single(curve[row].Suitability);
      } else {
        io.Skip(kPairSize);
      }
    }
  }
}

// The row count is checked but sizes nothing when reading; only the counts of the single curves do
// that.
bool CountsAreValid(const CurveSetRecord& set, const StoredCounts& counts) {
  const auto fits_table = [](int count) { return count >= 0 && count <= kMaxCurvePairs; };
  return set.AttributeCount >= 0 && set.AttributeCount <= kMaxAttributes &&
         fits_table(counts.Rows) && std::ranges::all_of(counts.Pairs, fits_table);
}

}  // namespace

int CurveSetRecord::CurveRowCount() const {
  // The array of curves is never empty, so there is always an element to dereference. A set
  // without any pairs gives 0.
  return Count(*std::ranges::max_element(Curves, {}, &CurvePairs::size));
}

Result<CurveLibrary> DecodeCurveLibrary(std::string_view bytes) {
  RecordReader reader(bytes);
  CurveLibrary library;
  int set_count = 0;
  bool metric = false;
  PaddedText(reader, library.LibraryTitle1, kLibraryTitleWidth);
  PaddedText(reader, library.LibraryTitle2, kLibraryTitleWidth);
  reader.Int16(set_count);
  reader.Flag(metric);
  // Must come before the resize, where a negative count would turn into a huge size.
  if (set_count < 0 || set_count > kMaxCurveSets) return ErrorCode::kDamagedFile;
  library.CurveLibraryUnits = metric ? Units::kMetric : Units::kUs;

  library.CurveSets.resize(set_count);
  for (CurveSetRecord& set : library.CurveSets) {
    StoredCounts counts;
    SetLayout(reader, set, counts);
    if (!CountsAreValid(set, counts)) return ErrorCode::kDamagedFile;
    for (Variable variable : kVariables) set.Curves[variable].resize(counts.Pairs[variable]);
  }
  // Moves on to the tables, which start after room for 50 records: with 3 sets, 47 * 156 = 7332
  // bytes are skipped. Without sets there is no table to reach.
  if (set_count > 0) reader.Skip((kMaxCurveSets - set_count) * kSetRecordSize);
  for (CurveSetRecord& set : library.CurveSets) TableLayout(reader, set);
  // One test after the last read stands for all of them, so nothing decoded may be handed out
  // before it.
  if (!reader.Ok()) return ErrorCode::kDamagedFile;
  return library;
}

Result<std::string> EncodeCurveLibrary(const CurveLibrary& library) {
  if (library.CurveSetCount() > kMaxCurveSets) return ErrorCode::kSubscriptOutOfRange;
  RecordWriter writer;
  PaddedText(writer, library.LibraryTitle1, kLibraryTitleWidth);
  PaddedText(writer, library.LibraryTitle2, kLibraryTitleWidth);
  writer.Int16(library.CurveSetCount());
  writer.Int16(library.CurveLibraryUnits);
  for (const CurveSetRecord& set : library.CurveSets) {
    StoredCounts counts{.Rows = set.CurveRowCount()};
    for (Variable variable : kVariables) counts.Pairs[variable] = Count(set.Curves[variable]);
    // Without this check a curve of more than 100 pairs would lose its tail, as TableLayout stops
    // at the last row.
    if (!CountsAreValid(set, counts)) return ErrorCode::kSubscriptOutOfRange;
    SetLayout(writer, set, counts);
  }
  writer.Skip((kMaxCurveSets - library.CurveSetCount()) * kSetRecordSize);
  for (const CurveSetRecord& set : library.CurveSets) TableLayout(writer, set);
  if (!writer.AllFinite()) return ErrorCode::kOverflow;
  return writer.Bytes();
}

Result<CurveLibrary> ReadCurveLibrary(std::string_view path) {
  const Result<std::string> bytes = ReadFile(path);
  if (!bytes) return bytes.Error();
  return DecodeCurveLibrary(*bytes);
}

Status WriteCurveLibrary(std::string_view path, const CurveLibrary& library) {
  const Result<std::string> bytes = EncodeCurveLibrary(library);
  if (!bytes) return bytes.Error();
  return SaveFile(path, *bytes);
}

}  // namespace vardune::habitat
