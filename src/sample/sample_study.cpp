/*
 * Builds the sample study from two text files and writes it as study files. meters.txt gives the
 * meter table; each line of study.txt then goes through ReadLine into a Survey, and what concerns
 * a section goes on to ReadSectionLine, which works on the last section begun. Calibrate then sets
 * the methods and derives flows, ratings and levels. The lines of study.txt depend on their order:
 * given flows come before the sections that use them, and a section's instrument height and stages
 * before its points.
 */
#include "sample/sample_study.h"

#include <algorithm>

#include "fielddata/lib/bed_elevations.h"
#include "fielddata/lib/calculated_flows.h"
#include "fielddata/lib/meter_velocities.h"
#include "fielddata/lib/study_files.h"
#include "hydraulics/lib/calibration_flows.h"
#include "hydraulics/lib/levels.h"
#include "hydraulics/lib/reach_lengths.h"
#include "hydraulics/lib/stage_discharge.h"
#include "hydraulics/lib/wsl_file.h"
#include "sample/sample_text.h"
#include "toolkit/data/data_file.h"
#include "toolkit/data/derived_values.h"
#include "toolkit/text/numbers.h"
#include "toolkit/text/texts.h"

namespace vardune::sample {
namespace {

using namespace fielddata;
using namespace hydraulics;

// Items 0 to 3 of a point line are station, elevation and two attributes; the reading of set 0 is
// item 4, that of set 1 item 5.
constexpr int kFirstReadingItem = 4;

// What has been read so far. Raw runs parallel to Study.Sections, with one entry for each section
// and in it one raw point for each point, so both must grow together.
struct Survey {
  MeterTable Meters;
  vardune::Study Study;
  RawSections Raw;
  SetValues GivenFlows{};
  std::vector<float> CalibrationFlows;
};

// Sets without a value stay 0, which AddPoint takes as the end of a section's stages. The count is
// checked first because the array has a fixed size.
SetValues ValuesBySet(const SampleLine& line) {
  if (Count(line.Items) > kSetCount) line.Refuse("too many sets");
  SetValues values{};
  std::ranges::copy(line.Numbers(), values.begin());
  return values;
}

// "43/41.2" at six tenths, or "55/40.8 38/41.5" at two and at eight tenths.
SetReadings ReadMeterReadings(const SampleLine& line, int item) {
  // The copy keeps the line's other fields while its items become the parts of one reading:
  // "55/40.8 38/41.5" gives 55, 40.8, 38 and 41.5, so the second pair starts at 2.
  SampleLine parts = line;
  parts.Items = SplitFields(line.Text(item), "/ ");
  const auto reading = [&](int first) {
    return DepthReading{.Revs = NearestInt(parts.Number(first)), .Time = parts.Number(first + 1)};
  };
  SetReadings readings{.MeterNo = 1};
  if (parts.Items.size() == 2) {
    readings.At[kSixTenths] = reading(0);
  } else {
    readings.At[kTwoTenths] = reading(0);
    readings.At[kEightTenths] = reading(2);
  }
  return readings;
}

// Adds a surveyed point and its raw readings to the last section. Rod and depth are worked back
// from elevations: with the instrument at 100, a stage of 95.5 and a bed at 93.25, the rod reads
// 6.75 and the depth is 2.25.
void AddPoint(Survey& survey, const SampleLine& line) {
  CrossSectionRecord& section = survey.Study.Sections.back();
  PointRecord point{.Station = line.Number(0),
                    .Elevation = line.Number(1),
                    .Attribute1 = line.Number(2),
                    .Attribute2 = line.Number(3)};
  RawPointRecord raw{.Rod = RoundTo2Decimals(section.HeightOfInstrument - point.Elevation)};
  // Stops at the first stage of 0, so the sets in use must come first without a gap.
  for (int set = 0; set < kSetCount && section.CalStage[set] != 0; ++set) {
    // A dash marks a set without a reading here; its values stay at their defaults.
    if (line.Text(kFirstReadingItem + set) == "-") continue;
    SetReadings& readings = raw.Sets[set];
    readings = ReadMeterReadings(line, kFirstReadingItem + set);
    // The assignment above replaces the whole record, so the depth can only be set after it, and
    // has to be there before the velocities are computed.
    readings.Depth = RoundTo2Decimals(section.CalStage[set] - point.Elevation);
    const VerticalVelocities vertical = ComputeVerticalVelocities(readings, survey.Meters, false);
    for (int depth = 0; depth < kMeasuringDepths; ++depth) {
      readings.At[depth].Vel = vertical.DepthVelocities[depth];
    }
    point.Velocities[set] = vertical.Velocity;
  }
  section.Points.push_back(point);
  survey.Raw.back().push_back(raw);
}

void ReadSectionLine(Survey& survey, const SampleLine& line) {
  // A misspelt keyword ahead of the first section ends up here too, hence the double message.
  if (survey.Study.Sections.empty()) line.Refuse("unknown keyword, or no section yet");
  CrossSectionRecord& section = survey.Study.Sections.back();
  if (line.Keyword == "point") {
    AddPoint(survey, line);
  } else if (line.Keyword == "distance") {
    section.UpstreamDistance = line.Number(0);
  } else if (line.Keyword == "weight") {
    section.WeightingFactor = line.Number(0);
  } else if (line.Keyword == "slope") {
    section.EnergySlope = line.Number(0);
  } else if (line.Keyword == "szf") {
    section.Szf = line.Number(0);
  } else if (line.Keyword == "instrument") {
    section.HeightOfInstrument = line.Number(0);
  } else if (line.Keyword == "stages") {
    // The water levels of the sets start out equal to the measured stages.
    section.CalStage = section.SetWsl = ValuesBySet(line);
  } else {
    line.Refuse("unknown keyword");
  }
}

void ReadLine(Survey& survey, const SampleLine& line) {
  HeaderRecord& header = survey.Study.Header;
  if (line.Keyword == "titles") {
    header.Title1 = line.Text(0);
    header.Title2 = line.Text(1);
  } else if (line.Keyword == "attributes") {
    header.AttributeName1 = line.Text(0);
    header.AttributeName2 = line.Text(1);
  } else if (line.Keyword == "given flows") {
    survey.GivenFlows = ValuesBySet(line);
  } else if (line.Keyword == "calibration flows") {
    survey.CalibrationFlows = line.Numbers();
  } else if (line.Keyword == "section") {
    // The section takes a copy of the given flows as they stand now; a later "given flows" line
    // affects only the sections after it.
    survey.Study.Sections.push_back({.SectionName = line.Text(0), .GivenFlow = survey.GivenFlows});
    survey.Raw.emplace_back();
  } else {
    ReadSectionLine(survey, line);
  }
}

// What a hydrologist's first pass through TANBRIK and MORLEX would leave: log-log ratings, and
// velocities calibrated to the highest flow.
WslTable Calibrate(Study& study, const std::vector<float>& flows) {
  study.Header.MeterFileName = kDefaultMeterFile;
  study.Header.UseGivenN = true;
  study.Header.ReachCalcType = ReachCalcType::kDistances;
  // The rows are worked on apart from the study, so the loop below copies each percentage back,
  // row i to section i.
  std::vector<ReachRow> reach = ReachRows(study);
  RecomputeReach(reach, ReachCalcType::kDistances);
  RecountCalibrationSets(study);
  for (int i = 0; i < study.CrossSectionCount(); ++i) {
    CrossSectionRecord& section = study.Sections[i];
    section.PercentOfReach = reach[i].Percent;
    section.ElevationFormula = kAsEntered;
    section.VelocityMethod = VelocityMethod::kOneVelocity;
    section.WslMethod = WslMethod::kLogLog;
    UpdateSectionExtremes(section);
    RecountVelocitySets(section);
  }
  // The steps for the whole study wait until every section has its methods and extremes.
  RecalcAllFlows(study);

  WslTable table;
  AdoptCalibrationFlows(study, table, flows);
  RegressAllStageDischarge(study);
  SettleLevels(study, table);
  return table;
}

}  // namespace

Study WriteSampleStudy(const std::filesystem::path& source) {
  const Result<MeterTable> meters = DecodeMeterFile(ReadSourceFile(source / "meters.txt"));
  const std::string meter_file = MeterFilePath({});
  // If decoding failed, its error is passed on instead of a write result. RequireSaved must not
  // return then, since the table is used next.
  RequireSaved(meters ? WriteMeterFile(meter_file, *meters) : meters.Error(), meter_file);

  Survey survey{.Meters = *meters};
  for (const SampleLine& line : ReadSampleLines(source / "study.txt")) ReadLine(survey, line);
  const WslTable table = Calibrate(survey.Study, survey.CalibrationFlows);

  const std::string data_file = std::string(kSampleName).append(kDataFileExtension);
  // The files are created first, and only this call takes the raw readings; the next one adds the
  // table of levels under the same name.
  RequireSaved(CreateStudyFiles(data_file, survey.Study, survey.Raw), data_file);
  RequireSaved(WriteStudyAndWsls(data_file, survey.Study, table), data_file);
  // Returned as calibrated, for the habitat job to be built on.
  return survey.Study;
}

}  // namespace vardune::sample
