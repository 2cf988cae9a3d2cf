/*
 * Reads, writes and rearranges the file of water levels that lies beside a data file. Reader and
 * writer go through the same layout functions, so a change of order there reaches both. The bytes
 * hold no counts, so a file can be understood only with the study it was written for:
 * DecodeWslFile checks flows and size against that study, and on any mismatch hands back the typed
 * levels alone. Encoding is separate from saving, so a value that cannot be written is found
 * before a file is touched.
 */
#include "hydraulics/lib/wsl_file.h"

#include <algorithm>

#include "toolkit/data/data_file.h"
#include "toolkit/text/numbers.h"
#include "toolkit/text/paths.h"
#include "toolkit/text/records.h"
#include "toolkit/text/texts.h"

namespace vardune::hydraulics {
namespace {

// This nesting is the order of the file: all sections of the first flow, then all of the second.
// Swapping the loops would still give a file of the right size, but with levels in the wrong
// places.
void ForEachLevel(const Study& study, auto visit) {
  for (int flow = 0; flow < study.Header.CalibrationFlowCount; ++flow) {
    for (int section = 0; section < study.CrossSectionCount(); ++section) visit(section, flow);
  }
}

// `io` is a RecordReader or a RecordWriter. The two levels alternate, so 3 sections and 2 flows
// take 12 values here and 6 more in DirectEntryLayout.
void ModelledLayout(auto& io, const Study& study, auto& table) {
  ForEachLevel(study, [&](int section, int flow) {
    io.Single(table.Conveyance[section][flow]);
    io.Single(table.Backwater[section][flow]);
  });
}

void DirectEntryLayout(auto& io, const Study& study, auto& table) {
  ForEachLevel(study, [&](int section, int flow) { io.Single(table.DirectEntry[section][flow]); });
}

// Typed levels are kept in the records as well, so they outlive a missing or unusable file.
void RestoreTypedLevels(const Study& study, WslTable& table) {
  // A typed level of 0 counts as not entered and leaves the table as it was.
  ForEachLevel(study, [&](int section, int flow) {
    const CrossSectionRecord& record = study.Sections[section];
    if (record.WslMethod == WslMethod::kDirectEntry && record.DirectWsls[flow] != 0) {
      table.DirectEntry[section][flow] = record.DirectWsls[flow];
    }
  });
}

// In files of the older form the backwater start levels stood for the first section's own.
void RebuildDirectEntry(const Study& study, WslTable& table) {
  ForEachLevel(study, [&](int section, int flow) {
    const float start = section == 0 ? study.Header.StartWsls[flow] : 0;
    table.DirectEntry[section][flow] =
        start != 0 ? start : study.Sections[section].DirectWsls[flow];
  });
  // Runs last, so a typed level wins over a start level. With a start of 98.5 and a typed 99.1,
  // the first section gets 99.1 if its method is direct entry, else 98.5.
  RestoreTypedLevels(study, table);
}

// Whether the file has the size of one for the study, in either form, but holds a value that is no
// number: read with zeros behind it, it runs out before them.
bool HoldsNonFinite(std::string_view bytes, const Study& study) {
  // The zeros make the size measurable: a file that fits leaves exactly these 16 bytes, one that
  // is a value too short eats into them and leaves 12, and a longer one leaves more. Being finite,
  // they cannot make the reader fail themselves.
  constexpr std::size_t kBehind = 16;
  const std::string padded = std::string(bytes) + std::string(kBehind, '\0');
  RecordReader reader(padded);
  FlowValues flows{};
  reader.Singles(flows);
  WslTable table;
  ModelledLayout(reader, study, table);
  if (reader.Remaining() != kBehind) DirectEntryLayout(reader, study, table);
  return !reader.Ok() && reader.Remaining() == kBehind;
}

// A failed reading still carries the typed levels, so callers can use its table whatever the
// result.
WslReading NothingRead(const Study& study, WslFileResult result) {
  WslReading reading{.Result = result};
  RestoreTypedLevels(study, reading.Table);
  return reading;
}

}  // namespace

WslReading DecodeWslFile(std::string_view bytes, const Study& study) {
  const HeaderRecord& header = study.Header;
  RecordReader reader(bytes);
  FlowValues flows{};
  reader.Singles(flows);
  // Taken now, because a later failure would also show in Ok() and hide that the flows themselves
  // were read.
  const bool flows_read = reader.Ok();

  WslReading reading;
  ModelledLayout(reader, study, reading.Table);
  // Nothing left after the modelled levels marks the older form, which has no direct-entry part.
  if (reader.Remaining() == 0) {
    RebuildDirectEntry(study, reading.Table);
  } else {
    DirectEntryLayout(reader, study, reading.Table);
  }

  // Compares just the flows in use; values behind CalibrationFlowCount do not matter.
  const bool same_flows = std::equal(flows.begin(), flows.begin() + header.CalibrationFlowCount,
                                     header.CalibrationFlows.begin());
  if (reader.Ok() && reader.Remaining() == 0 && same_flows) return reading;
  // Starts from a fresh table, so that no half-read level gets through. Differing flows are
  // reported ahead of a bad number, and with neither flag set the size is what does not fit.
  WslReading mismatch = NothingRead(study, WslFileResult::kMismatch);
  mismatch.OtherFlows = flows_read && !same_flows;
  mismatch.NotFinite = !mismatch.OtherFlows && HoldsNonFinite(bytes, study);
  return mismatch;
}

Result<std::string> EncodeWslFile(const Study& study, const WslTable& table) {
  RecordWriter writer;
  writer.Singles(study.Header.CalibrationFlows);
  ModelledLayout(writer, study, table);
  DirectEntryLayout(writer, study, table);
  // DecodeWslFile turns down a file with such a value, so it must not be written in the first
  // place.
  if (!writer.AllFinite()) return ErrorCode::kOverflow;
  return writer.Bytes();
}

WslReading ReadWslFile(const CommonDataSet& data) {
  const std::string path = data.SideFileName(kWslFileExtension);
  // A missing file is an ordinary state with its own result, for which UnusedWslFileText gives no
  // message.
  if (!data.FileLoaded() || !FileExists(path)) {
    return NothingRead(data.Study, WslFileResult::kMissing);
  }
  const Result<std::string> bytes = ReadFile(path);
  if (!bytes) return NothingRead(data.Study, WslFileResult::kReadError);
  return DecodeWslFile(*bytes, data.Study);
}

Status WriteWslFile(const CommonDataSet& data, const WslTable& table) {
  const Result<std::string> bytes = EncodeWslFile(data.Study, table);
  if (!bytes) return bytes.Error();
  return SaveFile(data.SideFileName(kWslFileExtension), *bytes);
}

std::string UnusedWslFileText(const CommonDataSet& data, const WslReading& reading) {
  std::string why;
  if (reading.Result == WslFileResult::kReadError) {
    why = "it could not be read";
  } else if (reading.Result != WslFileResult::kMismatch) {
    return "";
  } else if (reading.OtherFlows) {
    why = "it was written for other Calibration Flows";
  } else if (reading.NotFinite) {
    why = "it holds a level that is not a number";
  } else {
    const Study& study = data.Study;
    // What remains once the other causes are ruled out.
    why = "its size does not fit the" + NumberText(study.CrossSectionCount()) +
          " cross-sections and" + NumberText(study.Header.CalibrationFlowCount) +
          " Calibration Flows of the data file";
  }
  return "   The WSL file " + data.SideFileName(kWslFileExtension) + " was not used: " + why + "." +
         kLineBreak +
         "   Its Channel Conveyance and Step-Backwater WSLs are not loaded, and the "
         "next save of WSLs will replace the file. Keep a copy of it if you still need them.";
}

Status WriteStudyAndWsls(std::string_view data_file_name, const Study& study,
                         const WslTable& table) {
  // Both contents are encoded before anything is saved, so a failure in either leaves both files
  // as they were.
  const Result<std::string> study_bytes = EncodeStudy(study);
  if (!study_bytes) return study_bytes.Error();
  const Result<std::string> level_bytes = EncodeWslFile(study, table);
  if (!level_bytes) return level_bytes.Error();
  return SaveFiles({{std::string(data_file_name), *study_bytes},
                    {WithExtension(data_file_name, kWslFileExtension), *level_bytes}});
}

// Prepares the new contents and leaves the saving to the caller. `origins` has one entry for each
// section of `after`: its number in `before`, counted from 1, or 0 for a new one. With {2, 0, 1}
// the old second section comes first, then `added`, then the old first.
Result<FileChange> RearrangeWslFile(std::string_view data_file_name, const Study& before,
                                    const Study& after, std::span<const int> origins,
                                    const SectionLevels& added) {
  const std::string path = WithExtension(data_file_name, kWslFileExtension);
  if (!FileExists(path)) return FileChange{path, std::nullopt};
  const Result<std::string> old_bytes = ReadFile(path);
  if (!old_bytes) return old_bytes.Error();
  // Has to be decoded with `before`, whose sections and flows the file was written for; the result
  // is encoded for `after`.
  const WslReading old_levels = DecodeWslFile(*old_bytes, before);
  // A file that cannot be understood is passed on byte for byte and not replaced by an almost
  // empty table.
  if (old_levels.Result != WslFileResult::kRead) return FileChange{path, *old_bytes};
  const WslTable& old_table = old_levels.Table;

  WslTable table;
  for (std::size_t section = 0; section < origins.size(); ++section) {
    const int origin = origins[section];
    const SectionLevels levels = origin == 0 ? added : old_table.OfSection(origin - 1);
    table.Conveyance[section] = levels.Conveyance;
    table.Backwater[section] = levels.Backwater;
    table.DirectEntry[section] = levels.DirectEntry;
  }
  const Result<std::string> bytes = EncodeWslFile(after, table);
  if (!bytes) return bytes.Error();
  return FileChange{path, *bytes};
}

}  // namespace vardune::hydraulics
