/*
 * Converts the meter table to and from quoted text lines and finds the file it lives in. The
 * position of a line is the meter's number, by which readings refer to it, so both directions keep
 * empty places. Reading or saving a file only adds disk access to the decoding and encoding.
 */
#include "fielddata/lib/meter_file.h"

#include <algorithm>

#include "platform/disk/files.h"
#include "toolkit/text/lines.h"
#include "toolkit/text/texts.h"

namespace vardune::fielddata {
namespace {

// A double quote inside an item would end it.
std::string AsItem(std::string_view text) {
  std::string item = TrimText(text);
  std::ranges::replace(item, '"', '\'');
  return Quoted(item);
}

}  // namespace

Result<MeterTable> DecodeMeterFile(std::string_view bytes) {
  const Lines lines = SplitLines(bytes);
  MeterTable meters;
  // Lines past the fifth are ignored, and a blank one leaves its meter empty without moving up
  // those after it.
  for (int i = 0; i < std::min(Count(lines), kMeterCount); ++i) {
    if (TrimText(lines[i]).empty()) continue;
    const std::vector<std::string> items = SplitItems(lines[i]);
    if (items.size() != 2) return ErrorCode::kDamagedFile;
    meters[i] = {items[0], items[1]};
  }
  return meters;
}

std::string EncodeMeterFile(const MeterTable& meters) {
  Lines lines;
  for (const Meter& meter : meters) {
    lines.push_back(AsItem(meter.Name) + ',' + AsItem(meter.Formula));
  }
  return JoinLines(lines);
}

Result<MeterTable> ReadMeterFile(std::string_view path) {
  const Result<std::string> bytes = ReadFile(path);
  if (!bytes) return bytes.Error();
  return DecodeMeterFile(*bytes);
}

Status WriteMeterFile(std::string_view path, const MeterTable& meters) {
  return SaveFile(path, EncodeMeterFile(meters));
}

std::string MeterFilePath(const HeaderRecord& header) {
  // The name comes from a data file, and must not lead out of the working directory.
  std::string name = CleanFileName(TrimText(header.MeterFileName));
  // This also covers a name of which cleaning leaves nothing.
  if (name.empty()) name = kDefaultMeterFile;
  return name.append(kMeterFileExtension);
}

}  // namespace vardune::fielddata
