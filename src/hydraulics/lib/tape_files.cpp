/*
 * Builds in memory the bytes of two record files, one from the study's own data and one from
 * calculated velocities. Both encoders fill a RecordWriter for each record and pass its bytes
 * through TapeRecord, which frames them. The Tape4 part calibrates its section anew on each call
 * and needs nothing from EncodeTape3.
 */
#include "hydraulics/lib/tape_files.h"

#include "hydraulics/lib/cell_velocities.h"
#include "hydraulics/lib/levels.h"
#include "toolkit/text/records.h"
#include "toolkit/text/texts.h"

namespace vardune::hydraulics {
namespace {

constexpr int kTitleLength = 80;
constexpr int kFrameBytes = 8;

std::string TapeRecord(const std::string& data) {
  RecordWriter length;
  // The 8 are the two 4-byte lengths themselves: 160 bytes of data get 168 written before and
  // after them.
  length.Int32(Count(data) + kFrameBytes);
  return length.Bytes() + data + length.Bytes();
}

}  // namespace

std::string EncodeTape3(const Study& study) {
  std::string tape = TapeRecord(FitText(TrimText(study.Header.Title1), kTitleLength) +
                                FitText(TrimText(study.Header.Title2), kTitleLength));
  for (const CrossSectionRecord& section : study.Sections) {
    RecordWriter record;
    record.Single(section.UpstreamDistance);
    record.Int32(section.PointCount());
    record.Single(section.UpstreamDistance);
    record.Single(section.WeightingFactor);
    for (const PointRecord& point : section.Points) {
      record.Singles(std::array{point.Station, point.Elevation, point.Attribute1});
    }
    tape += TapeRecord(record.Bytes());
  }
  return tape;
}

std::string EncodeTape4Section(const Study& study, int section_number, bool average_to_right) {
  const CrossSectionRecord& section = study.Section(section_number);
  const VelocityModel model = CalibrateCrossSection(study.Header, section);
  std::string tape;
  for (int index = 0; index < study.Header.CalibrationFlowCount; ++index) {
    const float flow = study.Header.CalibrationFlows[index];
    const float level = SettledLevel(study, {section_number - 1, index});
    if (level <= 0) continue;
    std::vector<float> velocities = ComputeCellVelocities(model, flow, level).Velocities;
    if (average_to_right) AverageToRight(velocities);
    // The zeros go after the averaging, which works on the full row of cells, and before the count
    // is taken, so that the count fits what follows: {0, 1.2, 0, 0.8} is written as 2, the level,
    // 1.2, 0.8.
    std::erase(velocities, 0.0f);

    RecordWriter record;
    record.Single(section.UpstreamDistance);
    record.Single(flow);
    record.Int32(Count(velocities));
    record.Single(level);
    record.Singles(velocities);
    tape += TapeRecord(record.Bytes());
  }
  return tape;
}

}  // namespace vardune::hydraulics
