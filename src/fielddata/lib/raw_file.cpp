/*
 * Keeps the raw readings as fixed-size records, one for each point, section after section. Layout
 * alone fixes the order of the fields and serves reading and writing alike. The file carries no
 * counts, so the study supplies the shape: DecodeRawFile fills blank records made from it, and
 * EncodeRawFile refuses readings that do not match it.
 */
#include "fielddata/lib/raw_file.h"

#include <algorithm>
#include <utility>

#include "fielddata/lib/meter_file.h"
#include "platform/disk/files.h"
#include "toolkit/text/records.h"

namespace vardune::fielddata {
namespace {

// The size of what Layout handles: 4 bytes for Rod and 42 for each of five sets, 4 + 5 x 42. A
// change there must be made here too.
constexpr std::size_t kRawRecordSize = 214;

void ForEachReading(auto& point, auto visit) {
  // Depth is the outer loop: the file holds all sets at the first depth before the next depth.
  for (int depth = 0; depth < kMeasuringDepths; ++depth) {
    for (auto& set : point.Sets) visit(set.At[depth]);
  }
}

void Layout(auto& io, auto& point) {
  io.Single(point.Rod);
  for (auto& set : point.Sets) io.Single(set.Depth);
  for (auto& set : point.Sets) io.Int16(set.MeterNo);
  ForEachReading(point, [&](auto& reading) { io.Int16(reading.Revs); });
  ForEachReading(point, [&](auto& reading) { io.Single(reading.Time); });
  ForEachReading(point, [&](auto& reading) { io.Int16(reading.Angle); });
  ForEachReading(point, [&](auto& reading) { io.Single(reading.Vel); });
}

bool CountsFit(const RawPointRecord& point) {
  bool fit = true;
  ForEachReading(point, [&](const DepthReading& reading) {
    fit &= std::in_range<std::int16_t>(reading.Revs) && std::in_range<std::int16_t>(reading.Angle);
  });
  return fit;
}

}  // namespace

RawSections BlankRawSections(const Study& study) {
  RawSections raw;
  for (const CrossSectionRecord& section : study.Sections) raw.emplace_back(section.Points.size());
  return raw;
}

Result<RawSections> DecodeRawFile(std::string_view bytes, const Study& study) {
  RawSections raw = BlankRawSections(study);
  std::size_t point_count = 0;
  for (const RawPoints& each : raw) point_count += each.size();
  // Records beyond the study's points would be lost at the next save: such a file belongs to
  // another study, or to this one as it was before some of it was lost.
  if (bytes.size() % kRawRecordSize != 0 || bytes.size() > point_count * kRawRecordSize) {
    return ErrorCode::kDamagedFile;
  }
  RecordReader reader(bytes);
  for (RawPoints& points : raw) {
    for (RawPointRecord& point : points) {
      // A short file leaves the remaining points blank. With 10 points, 8 records (1712 bytes) are
      // accepted and 11 refused.
      if (reader.Remaining() > 0) Layout(reader, point);
      for (SetReadings& set : point.Sets) {
        // The velocity calculation looks up the meter at MeterNo - 1, so a number outside 0 to 5
        // becomes no meter.
        if (set.MeterNo < 0 || set.MeterNo > kMeterCount) set.MeterNo = 0;
      }
    }
  }
  if (!reader.Ok()) return ErrorCode::kDamagedFile;
  return raw;
}

Result<std::string> EncodeRawFile(const RawSections& raw, const Study& study) {
  const auto same_count = [](const RawPoints& points, const CrossSectionRecord& section) {
    return points.size() == section.Points.size();
  };
  // A section with a point too many would shift every later record to the wrong point.
  if (!std::ranges::equal(raw, study.Sections, same_count)) return ErrorCode::kSubscriptOutOfRange;

  RecordWriter writer;
  for (const RawPoints& points : raw) {
    // Checked before writing, as a signed 16-bit field holds no more than 32767 revolutions.
    if (!std::ranges::all_of(points, CountsFit)) return ErrorCode::kOverflow;
    for (const RawPointRecord& point : points) Layout(writer, point);
  }
  if (!writer.AllFinite()) return ErrorCode::kOverflow;
  return writer.Bytes();
}

Result<RawSections> ReadRawFile(const CommonDataSet& data) {
  const Result<std::string> bytes = ReadFile(data.SideFileName(kRawFileExtension));
  if (!bytes) return bytes.Error();
  return DecodeRawFile(*bytes, data.Study);
}

Status WriteRawFile(const CommonDataSet& data, const RawSections& raw) {
  const Result<std::string> bytes = EncodeRawFile(raw, data.Study);
  // A failed encoding returns before SaveFile, so the old file is not touched.
  if (!bytes) return bytes.Error();
  return SaveFile(data.SideFileName(kRawFileExtension), *bytes);
}

}  // namespace vardune::fielddata
