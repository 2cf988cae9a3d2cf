/*
 * Turns a set-up into the bytes of its file and back. HeadLayout and its two helpers describe the
 * order of the fields once, for RecordReader and RecordWriter alike, so reading and writing cannot
 * drift apart. Both ways work on a StoredSetup whose lists have their full length: EncodeSetup
 * pads them before writing, and DecodeSetup reads the full lists, checks the counts and then cuts
 * the lists to size. The matrix comes last, because its dimensions are in the head.
 */
#include "flowseries/lib/setup_file.h"

#include <algorithm>

#include "platform/disk/files.h"
#include "toolkit/text/paths.h"
#include "toolkit/text/records.h"

namespace vardune::flowseries {
namespace {

using habitat::PaddedText;

constexpr int kSourceNameWidth = 80;

// The file gives every list its full room, and keeps the counts apart.
struct StoredSetup {
  // The lists in here are as long as the file's room for them, so their sizes say nothing about
  // the data; the counts below do.
  SeriesSetup Padded;
  int FlowCount = 0;
  int CurveSetCount = 0;
  int PercentileCount = 0;
  int ReleaseCount = 0;
  int PointCount = 0;
  int Orientation = 0;
  int RowCount = 0;
  int ColumnCount = 0;
  int MaxColumns = 0;
  bool NonLinearInterpolation = false;
  bool NonLinearExtrapolation = false;
};

// `io` is a reader or a writer, and `stored` is const when writing, which is why both are
// templates. The order of the calls is the file format: moving one makes existing files
// unreadable.
void WuaBlockLayout(auto& io, auto& stored) {
  auto& wua = stored.Padded.Wua;
  PaddedText(io, wua.Sources.JobNotes, habitat::kNotesWidth);
  PaddedText(io, wua.Sources.JobDataFileName, habitat::kJobFileNameWidth);
  PaddedText(io, wua.Sources.JobCurvePath, habitat::kJobPathWidth);
  PaddedText(io, wua.Sources.JobCurveFileName, habitat::kJobFileNameWidth);
  PaddedText(io, wua.Sources.JobBaseName, kBaseNameLength);
  io.Int16(stored.FlowCount);
  io.Int16(stored.CurveSetCount);
  io.Singles(wua.Flows);
  io.Singles(wua.GrossAreas);
  // The file keeps the curve sets field by field: the ids of all sets, then all species, and so
  // on. That is why there is a loop for each field and not one loop over the sets.
  for (auto& set : wua.CurveSets) PaddedText(io, set.Label.CurveSetId, habitat::kCurveSetIdWidth);
  for (auto& set : wua.CurveSets) PaddedText(io, set.Label.Species, habitat::kSpeciesWidth);
  for (auto& set : wua.CurveSets) PaddedText(io, set.Label.LifeStage, habitat::kLifeStageWidth);
  for (auto& set : wua.CurveSets) PaddedText(io, set.Label.Conditions, habitat::kConditionsWidth);
  for (auto& set : wua.CurveSets) io.Singles(set.Wua);
  for (auto& name : stored.Padded.Streamflow.ColumnNames) PaddedText(io, name, kColumnNameWidth);
}

void SettingsLayout(auto& io, auto& stored) {
  auto& setup = stored.Padded;
  PaddedText(io, setup.Streamflow.FlowDataTitle, kFlowTitleWidth);
  io.Int16(stored.PointCount);
  io.Int16(stored.Orientation);
  io.Int16(stored.RowCount);
  io.Int16(stored.ColumnCount);
  io.Int16(stored.MaxColumns);
  io.Int16(stored.PercentileCount);
  for (auto& percentile : setup.Percentiles) io.Int16(percentile);
  io.Flag(stored.NonLinearInterpolation);
  io.Flag(stored.NonLinearExtrapolation);
  io.Single(setup.DiversionMax);
  io.Single(setup.DiversionMin);
  io.Int16(setup.ActiveCurveSet);
  io.Single(setup.Durations.Flow[kNaturalSeries].Mean);
  io.Singles(setup.ReleaseFlows);
  io.Int16(stored.ReleaseCount);
  // The natural flow's mean was handled earlier, before the release flows, so this loop skips
  // series 0. The habitat means stand together and include it.
  for (auto& curve : std::span(setup.Durations.Flow).subspan(1)) io.Single(curve.Mean);
  for (auto& curve : setup.Durations.Habitat) io.Single(curve.Mean);
}

// Everything before the matrix.
void HeadLayout(auto& io, auto& stored) {
  auto& setup = stored.Padded;
  WuaBlockLayout(io, stored);
  SettingsLayout(io, stored);
  for (auto& curve : setup.Durations.Flow) io.Singles(curve.Values);
  for (auto& curve : setup.Durations.Habitat) io.Singles(curve.Values);
  io.Flag(setup.StreamflowReadyFlag);
  io.Flag(setup.WuaReadyFlag);
  io.Flag(setup.ProcessedFlag);
  PaddedText(io, setup.WuaSourceFileName, kSourceNameWidth);
}

void ResizeLists(SeriesSetup& setup, int flows, int curve_sets, int percentiles, int releases) {
  setup.Wua.Flows.resize(flows);
  setup.Wua.GrossAreas.resize(flows);
  setup.Wua.CurveSets.resize(curve_sets);
  // Each set's WUAs must be as many as the flows. Places added by a resize hold 0, and places
  // beyond the new size are lost.
  for (habitat::CurveSetResult& set : setup.Wua.CurveSets) set.Wua.resize(flows);
  setup.Percentiles.resize(percentiles);
  setup.ReleaseFlows.resize(releases);
}

// The counts are taken from `setup` and not from the padded copy. A list that is too long is cut
// by the resize, but its count still shows it: eleven releases give a ReleaseCount of 11, and
// EncodeSetup refuses the set-up.
StoredSetup ToStored(const SeriesSetup& setup) {
  const FlowMatrix& matrix = setup.Streamflow;
  StoredSetup stored{
      .Padded = setup,
      .FlowCount = Count(setup.Wua.Flows),
      .CurveSetCount = Count(setup.Wua.CurveSets),
      .PercentileCount = Count(setup.Percentiles),
      .ReleaseCount = Count(setup.ReleaseFlows),
      .PointCount = PointCount(matrix),
      .Orientation = static_cast<int>(matrix.Orientation),
      .RowCount = matrix.RowCount(),
      .ColumnCount = matrix.ColumnCount(),
      .MaxColumns = matrix.Shape().MaxColumns,
      .NonLinearInterpolation = setup.InterpolationMethod == CurveMethod::kNonLinear,
      .NonLinearExtrapolation = setup.ExtrapolationMethod == CurveMethod::kNonLinear};
  ResizeLists(stored.Padded, kMaxTableFlows, kMaxCurveSets, kMaxPercentiles, kMaxReleases);
  // The curve path comes from the .ZEP, which names it in full; cut to its field it would name
  // another folder.
  stored.Padded.Wua.Sources.JobCurvePath = habitat::PathForItsField(setup.Wua.Sources.JobCurvePath);
  return stored;
}

bool InRange(int value, int low, int high) { return value >= low && value <= high; }

// These counts size the lists and choose the matrix layout, so they are checked before either
// happens. An orientation of 0 is allowed for a matrix that was never set up. The active curve set
// may exceed the sets in use here; SettleActiveCurveSet deals with that after reading.
bool CountsAreSound(const StoredSetup& stored) {
  return InRange(stored.FlowCount, 0, kMaxTableFlows) &&
         InRange(stored.CurveSetCount, 0, kMaxCurveSets) &&
         InRange(stored.PercentileCount, 0, kMaxPercentiles) &&
         InRange(stored.ReleaseCount, 0, kMaxReleases) &&
         InRange(stored.Padded.ActiveCurveSet, 0, kMaxCurveSets) &&
         InRange(stored.Orientation, 0, static_cast<int>(Orientation::kHoursByDays));
}

CurveMethod ToMethod(bool non_linear) {
  return non_linear ? CurveMethod::kNonLinear : CurveMethod::kLinear;
}

void ReadMatrix(RecordReader& io, const StoredSetup& stored, FlowMatrix& matrix) {
  if (stored.Orientation == 0) {
    // A matrix that was never set up promises no length.
    ResetFlowMatrix(matrix);
    // Takes the whole cells that are there and no more than the matrix holds: ten bytes left give
    // two floats of four bytes each.
    const std::size_t present = std::min(matrix.Cells.size(), io.Remaining() / sizeof(float));
    io.Singles(std::span(matrix.Cells).first(present));
    return;
  }
  const auto orientation = static_cast<Orientation>(stored.Orientation);
  const int limit = ShapeOf(orientation).MaxColumns;
  // A column count that the orientation does not allow is replaced by the most columns it can
  // have. The cells are then read at that size, and a file too short for them shows up in io.Ok().
  DimensionFlowMatrix(matrix, orientation,
                      InRange(stored.ColumnCount, 1, limit) ? stored.ColumnCount : limit);
  io.Singles(matrix.Cells);
}

}  // namespace

Result<SeriesSetup> DecodeSetup(std::string_view bytes) {
  RecordReader io(bytes);
  // Starts from an empty set-up padded to full length, because the layout reads as many values as
  // the lists have places.
  StoredSetup stored = ToStored({});
  HeadLayout(io, stored);
  if (!CountsAreSound(stored)) return ErrorCode::kDamagedFile;

  SeriesSetup setup = stored.Padded;
  ResizeLists(setup, stored.FlowCount, stored.CurveSetCount, stored.PercentileCount,
              stored.ReleaseCount);
  ReadMatrix(io, stored, setup.Streamflow);
  // Comes after the resize, so that only percentiles in use are tested and not the padding.
  const bool percentiles_are_sound = std::ranges::all_of(setup.Percentiles, [](int percentile) {
    return InRange(percentile, kFirstPercentile, kLastPercentile);
  });
  if (!io.Ok() || !percentiles_are_sound) return ErrorCode::kDamagedFile;

  // The reports list percentiles in the order they are kept, which must be ascending.
  std::ranges::sort(setup.Percentiles);
  setup.InterpolationMethod = ToMethod(stored.NonLinearInterpolation);
  setup.ExtrapolationMethod = ToMethod(stored.NonLinearExtrapolation);
  // WUA data without a curve set cannot be rated, whatever the stored flag says.
  if (setup.Wua.CurveSets.empty()) setup.WuaReadyFlag = false;
  SettleActiveCurveSet(setup);
  return setup;
}

Result<std::string> EncodeSetup(const SeriesSetup& setup) {
  const StoredSetup stored = ToStored(setup);
  if (!CountsAreSound(stored)) return ErrorCode::kSubscriptOutOfRange;
  RecordWriter io;
  HeadLayout(io, stored);
  // The cells come from the set-up itself and have no padding, so the length of the file depends
  // on the matrix.
  io.Singles(setup.Streamflow.Cells);
  if (!io.AllFinite()) return ErrorCode::kOverflow;
  return io.Bytes();
}

Result<SeriesSetup> ReadSetupFile(std::string_view path) {
  const auto bytes = ReadFile(path);
  if (!bytes) return bytes.Error();
  return DecodeSetup(*bytes);
}

Status WriteSetupFile(std::string_view path, const SeriesSetup& setup) {
  const auto bytes = EncodeSetup(setup);
  // A set-up that cannot be encoded ends here, before anything is written to `path`.
  if (!bytes) return bytes.Error();
  // The setup keeps the name of its habitat source, which must go on naming that file.
  if (!setup.WuaSourceFileName.empty()) BindAliases(setup.WuaSourceFileName);
  return SaveFile(path, *bytes);
}

}  // namespace vardune::flowseries
