/*
 * Converts a study to and from the bytes of its data file. The layout templates state the order of
 * the fields once, and run over a RecordReader to decode or a RecordWriter to encode, so both
 * directions follow the same format. Decoding mends some header values, sizes the vectors from the
 * stored counts and then checks the whole; encoding makes the same index check before it writes.
 * ReadStudy and WriteStudy add the disk access.
 */
#include "toolkit/data/data_file.h"

#include <algorithm>

#include "platform/disk/files.h"
#include "toolkit/data/derived_values.h"
#include "toolkit/text/records.h"

namespace vardune {
namespace {

// The size of what SectionLayout passes through. The unused records are skipped by this number, so
// a field added or widened there must change it too, or every point after them is read from the
// wrong place.
constexpr std::size_t kSectionRecordSize = 306;

// The order of these calls is the file format. The section count is a parameter of its own because
// the study keeps no such field: it is the size of Sections.
void HeaderLayout(auto& io, auto& header, auto& section_count) {
  io.Text(header.Title1, 80);
  io.Text(header.Title2, 80);
  io.Int16(section_count);
  io.Int16(header.CalibrationFlowCount);
  io.Singles(header.CalibrationFlows);
  io.Singles(header.StartWsls);
  io.Singles(header.Rmods);
  io.Int16(header.UnitsFlag);
  io.Single(header.VRC);
  io.Single(header.BMAX);
  io.Int16(header.BetaControl);
  io.Flag(header.DualSdrMethod);
  io.Int16(header.ConveyanceEquation);
  io.Int16(header.BetaAdjustmentType);
  io.Flag(header.ReduceRadiusAtSzf);
  io.Flag(header.UseWeightedAreaRadius);
  io.Int16(header.VelocityAlgorithm);
  io.Flag(header.UseGivenN);
  io.Int16(header.FrictionLossMethod);
  io.Int16(header.ManningMethod);
  io.Int16(header.HeaderSpare);
  io.Int16(header.ReachCalcType);
  io.Text(header.MeterFileName, 8);
  io.Text(header.AttributeName1, 12);
  io.Text(header.AttributeName2, 12);
  io.Int16(header.ManningWslSet);
  io.Int16(header.ManningCalibrationFlow);
  io.Int16(header.StartXs);
  io.Int16(header.EndXs);
}

void FitsLayout(auto& io, auto& section) {
  io.Single(section.LogLogFlowA);
  io.Single(section.LogLogFlowB);
  io.Single(section.LogLogStageA);
  io.Single(section.LogLogStageB);
  io.Single(section.DualLogLogFlowA);
  io.Single(section.DualLogLogFlowB);
  io.Single(section.DualLogLogStageA);
  io.Single(section.DualLogLogStageB);
  io.Single(section.ConveyanceFitA);
  io.Single(section.ConveyanceFitB);
  io.Single(section.BackwaterFitA);
  io.Single(section.BackwaterFitB);
}

// Like the section count, the point count stands in the record but is the size of a vector in
// memory. The points themselves are not part of this record.
void SectionLayout(auto& io, auto& section, auto& point_count) {
  io.Text(section.SectionName, 12);
  io.Int16(point_count);
  io.Singles(section.CalStage);
  io.Singles(section.GivenFlow);
  io.Singles(section.CalcFlow);
  io.Single(section.Szf);
  io.Single(section.Thalweg);
  io.Single(section.LowBank);
  io.Single(section.HighPoint);
  io.Int16(section.CalSetCount);
  io.Int16(section.VelSetCount);
  io.Int16(section.CalSet);
  io.Int16(section.VelSet);
  io.Single(section.EnergySlope);
  io.Single(section.UpstreamDistance);
  io.Single(section.WeightingFactor);
  io.Single(section.PercentOfReach);
  io.Int16(section.VelocityMethod);
  io.Int16(section.WslMethod);
  FitsLayout(io, section);
  io.Singles(section.DirectWsls);
  io.Single(section.Nmax);
  io.Single(section.Nmin);
  io.Flag(section.UseNLimits, 1);
  io.Single(section.ConveyanceBeta);
  io.Single(section.ExpansionCoefficient);
  io.Single(section.ContractionCoefficient);
  io.Single(section.ElevationChange);
  io.Single(section.ReachManning);
  io.Flag(section.ManningLocked);
  io.Single(section.HeightOfInstrument);
  io.Singles(section.SetWsl);
  io.Int16(section.ElevationFormula);
  io.Flag(section.UseAnglesFlag);
}

void PointLayout(auto& io, auto& point) {
  io.Single(point.Station);
  io.Single(point.Elevation);
  io.Single(point.GivenN);
  io.Singles(point.Velocities);
  io.Single(point.Attribute1);
  io.Single(point.Attribute2);
}

// Takes an enum as well as an int, so that a choice read from a file can be tested before it is
// relied on.
bool UpTo(auto value, int highest) {
  return static_cast<int>(value) >= 0 && static_cast<int>(value) <= highest;
}

// In these fields a file may hold any number for "the other choice", or for none.
void NormalizeChoices(HeaderRecord& header) {
  // Choice{} is the value 0. A units flag of -1 or 7 becomes kMetric, and 0 stays as it is.
  const auto unless_zero = []<typename Choice>(Choice& choice, Choice other) {
    if (choice != Choice{}) choice = other;
  };
  unless_zero(header.UnitsFlag, Units::kMetric);
  unless_zero(header.ConveyanceEquation, ConveyanceEquation::kChezy);
  unless_zero(header.VelocityAlgorithm, VelocityAlgorithm::kDistributionFactors);
  unless_zero(header.ManningMethod, ManningMethod::kBetweenSections);
  // Here 0 to the highest choice are kept, and anything else falls back to none instead of making
  // the file unreadable.
  if (!UpTo(header.ReachCalcType, 2)) header.ReachCalcType = ReachCalcType::kNone;
  if (!UpTo(header.ManningWslSet, 5)) header.ManningWslSet = ManningWslSet::kNone;
  if (!UpTo(header.FrictionLossMethod, 6)) header.FrictionLossMethod = 0;
}

// Set number 0 passes, as it stands for no set chosen. The upper limits matter because set numbers
// less one are used to index the arrays of a section.
bool HasUsableIndices(const CrossSectionRecord& section) {
  return UpTo(section.PointCount(), kMaxPoints) && UpTo(section.CalSet, kSetCount) &&
         UpTo(section.VelSet, kSetCount) && UpTo(section.VelSetCount, kSetCount) &&
         UpTo(section.VelocityMethod, 3) && UpTo(section.WslMethod, 7) &&
         UpTo(section.ElevationFormula, 6);
}

// The step-backwater range and flow may outlive their cross-sections and flows, so they are held
// to the limits only.
bool HasUsableIndices(const Study& study) {
  const HeaderRecord& header = study.Header;
  // The fields that NormalizeChoices does not mend are refused here when they are out of range. In
  // decoding it has run by now; in encoding it has not, but its fields are not tested here.
  return UpTo(study.CrossSectionCount(), kMaxSections) &&
         UpTo(header.CalibrationFlowCount, kMaxFlows) && UpTo(header.BetaControl, 5) &&
         UpTo(header.BetaAdjustmentType, 2) && UpTo(header.ManningCalibrationFlow, kMaxFlows) &&
         UpTo(header.StartXs, kMaxSections) && UpTo(header.EndXs, kMaxSections) &&
         std::ranges::all_of(study.Sections, [](auto& each) { return HasUsableIndices(each); });
}

}  // namespace

// Works in two passes, since all section records come before the first point: the first pass reads
// the records and sizes each Points, the second fills them.
Result<Study> DecodeStudy(std::string_view bytes) {
  RecordReader reader(bytes);
  Study study;
  int section_count = 0;
  HeaderLayout(reader, study.Header, section_count);
  NormalizeChoices(study.Header);
  study.Header.CalibrationFlowCount = std::clamp(study.Header.CalibrationFlowCount, 0, kMaxFlows);
  // Clamped before the resize, because a negative count would turn into an enormous size. A count
  // of 60 gives the greatest number of sections, kMaxSections.
  study.Sections.resize(std::clamp(section_count, 0, kMaxSections));
  for (CrossSectionRecord& section : study.Sections) {
    int point_count = 0;
    SectionLayout(reader, section, point_count);
    // The point count is refused, not clamped, when it is out of range: points left unread would
    // shift those of all the sections after it. It must be tested before the resize.
    if (!UpTo(point_count, kMaxPoints)) return ErrorCode::kDamagedFile;
    section.Points.resize(point_count);
  }
  // The file has room for kMaxSections records however many are used. With 3 sections of 50, 47
  // records of 306 bytes, 14382 in all, are passed over to reach the first point.
  reader.Skip((kMaxSections - study.Sections.size()) * kSectionRecordSize);
  for (CrossSectionRecord& section : study.Sections) {
    for (PointRecord& point : section.Points) PointLayout(reader, point);
  }
  // A file of another length is not this study, or not all of it: a raw file, or one cut short or
  // run on. Whatever its header seems to say, it is read as no study at all.
  if (!reader.Ok() || reader.Remaining() != 0 || !HasUsableIndices(study)) {
    return ErrorCode::kDamagedFile;
  }
  return study;
}

Result<std::string> EncodeStudy(const Study& study) {
  // Tested before anything is written, with the same test that DecodeStudy applies, so a study
  // with such an index never reaches the disk.
  if (!HasUsableIndices(study)) return ErrorCode::kSubscriptOutOfRange;
  RecordWriter writer;
  // Held in a variable because the layout takes its count by reference, which a returned temporary
  // cannot bind to.
  const int section_count = study.CrossSectionCount();
  HeaderLayout(writer, study.Header, section_count);
  for (const CrossSectionRecord& section : study.Sections) {
    const int point_count = section.PointCount();
    SectionLayout(writer, section, point_count);
  }
  // Keeps the unused records in the file, so that the points begin where DecodeStudy looks for
  // them.
  writer.Skip((kMaxSections - study.Sections.size()) * kSectionRecordSize);
  for (const CrossSectionRecord& section : study.Sections) {
    for (const PointRecord& point : section.Points) PointLayout(writer, point);
  }
  // Asked once, after the last point, so that a single infinity or NaN anywhere in the study
  // refuses the whole of it.
  if (!writer.AllFinite()) return ErrorCode::kOverflow;
  return writer.Bytes();
}

Result<Study> ReadStudy(std::string_view path) {
  const Result<std::string> bytes = ReadFile(path);
  if (!bytes) return bytes.Error();
  Result<Study> study = DecodeStudy(*bytes);
  // Done only for a study that decoded. Besides the count it picks a CalSet where the file has 0;
  // whether anything changed is not passed on to the caller.
  if (study) RecountCalibrationSets(*study);
  return study;
}

Status WriteStudy(std::string_view path, const Study& study) {
  const Result<std::string> bytes = EncodeStudy(study);
  // Returns before SaveFile is called, so a study that cannot be encoded leaves the file at this
  // path as it was.
  if (!bytes) return bytes.Error();
  return SaveFile(path, *bytes);
}

}  // namespace vardune
