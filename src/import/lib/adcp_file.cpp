#include "import/lib/adcp_file.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <span>

#include "toolkit/text/numbers.h"
#include "toolkit/text/texts.h"

namespace vardune::import {
namespace {

using LineSpan = std::span<const std::string>;

enum HeaderLine { kFirstNote, kSecondNote, kSettings, kHeaderLines };
enum EnsembleLine { kTime, kDepths, kDistances, kPosition, kDischarges, kBinCount, kFirstBin };

// How the instrument marks a bin that it could not measure.
constexpr float kBadVelocity = -32768;
constexpr double kBadQuality = 2147483647;
constexpr int kQualityWidth = 11;

constexpr float kCentimetresPerMetre = 100;
constexpr float kFeetPerCentimetre = 0.032808F;

// The first N numbers of a line.
template <std::size_t N>
std::array<float, N> SplitNumbers(std::string_view line) {
  std::vector<std::string> words = SplitFields(line, " ");
  std::erase(words, "");
  words.resize(N);
  std::array<float, N> numbers{};
  std::ranges::transform(words, numbers.begin(), [](const std::string& word) {
    return static_cast<float>(LeadingNumber(word));
  });
  return numbers;
}

// A running mean that is 0 without values.
struct Mean {
  double Sum = 0;
  int Values = 0;

  void Add(float value) {
    Sum += value;
    ++Values;
  }
  float Value() const { return Values == 0 ? 0 : static_cast<float>(Sum / Values); }
};

Lines LinesWithoutBlankTail(std::string_view bytes) {
  Lines lines = SplitLines(bytes);
  while (!lines.empty() && TrimText(lines.back()).empty()) lines.pop_back();
  return lines;
}

int BinCount(LineSpan ensemble) {
  return std::max(0, NearestInt(SplitNumbers<1>(ensemble[kBinCount])[0]));
}

// The lines of the ensemble with which `lines` begins, if all of them are there.
std::optional<LineSpan> FirstEnsemble(LineSpan lines) {
  if (Count(lines) < kFirstBin || BinCount(lines) > Count(lines) - kFirstBin) return std::nullopt;
  return lines.first(kFirstBin + BinCount(lines));
}

Units UnitsOf(LineSpan ensemble) {
  const bool metric = UpperCase(ensemble[kBinCount]).find("CM") != std::string::npos;
  return metric ? Units::kMetric : Units::kUs;
}

// The transducer's depth plus the blanking distance under it. The settings always give them in
// centimetres.
float BlindDepth(std::string_view settings, Units units) {
  const auto numbers = SplitNumbers<3>(settings);
  const float centimetres = numbers[1] + numbers[2];
  return units == Units::kMetric ? centimetres / kCentimetresPerMetre
                                 : centimetres * kFeetPerCentimetre;
}

float MeanDepth(std::string_view line, float blind_depth) {
  constexpr std::size_t kReadings = 5;
  const auto numbers = SplitNumbers<13>(line);
  Mean depth;
  for (const float reading : std::span(numbers).last(kReadings)) {
    if (reading > blind_depth) depth.Add(reading);
  }
  return depth.Value();
}

// The quality value may touch the number before it, so it is found by its place. A float could not
// tell the mark from its neighbours.
bool HasBadQuality(std::string_view bin) {
  const std::string line = PadLeft(TrimRight(bin), kQualityWidth);
  return std::nearbyint(LeadingNumber(line.substr(line.size() - kQualityWidth))) == kBadQuality;
}

float MeanVelocity(LineSpan bins, Units units) {
  Mean velocity;
  for (const std::string& bin : bins) {
    const float reading = SplitNumbers<2>(bin)[1];
    if (reading != kBadVelocity && !HasBadQuality(bin)) velocity.Add(reading);
  }
  return units == Units::kMetric ? velocity.Value() / kCentimetresPerMetre : velocity.Value();
}

// The measured middle of the water column and the estimates above and below it. Their sign only
// tells from which bank the boat set out.
double TotalFlow(std::string_view line) {
  const auto parts = SplitNumbers<3>(line);
  return std::abs(double{parts[0]} + parts[1] + parts[2]);
}

TransectEnd ReadEnsembles(std::string_view settings, LineSpan rest, Transect& transect) {
  do {
    if (Count(transect.Ensembles) == kMaxPoints) return TransectEnd::kPointLimit;
    const std::optional<LineSpan> found = FirstEnsemble(rest);
    if (!found) return TransectEnd::kDamaged;
    const LineSpan lines = *found;
    const double flow = TotalFlow(lines[kDischarges]);
    if (flow > std::numeric_limits<float>::max()) return TransectEnd::kDamaged;

    if (transect.Ensembles.empty()) transect.UnitsFlag = UnitsOf(lines);
    transect.Flow = static_cast<float>(flow);
    transect.Ensembles.push_back(
        {.Station = SplitNumbers<5>(lines[kDistances])[4],
         .Depth = MeanDepth(lines[kDepths], BlindDepth(settings, transect.UnitsFlag)),
         .Velocity = MeanVelocity(lines.subspan(kFirstBin), transect.UnitsFlag)});
    rest = rest.subspan(lines.size());
  } while (!rest.empty());
  return TransectEnd::kComplete;
}

// The notes are free text; every other line is read as numbers.
std::optional<int> FirstLineWithTooLargeANumber(const Lines& lines) {
  for (int index = kSettings; index < Count(lines); ++index) {
    const std::vector<std::string> words = SplitFields(lines[index], " ");
    if (!std::ranges::all_of(words, [](const std::string& word) {
          return LeadingNumberIfSingle(word).has_value();
        })) {
      return index + 1;
    }
  }
  return std::nullopt;
}

std::string BehindFirstWord(std::string_view line) {
  const std::string text = TrimText(line);
  return TrimText(text.substr(std::min(text.find(' '), text.size())));
}

}  // namespace

Transect DecodeAdcpFile(std::string_view bytes) {
  const Lines lines = LinesWithoutBlankTail(bytes);
  if (Count(lines) < kHeaderLines) return {.End = TransectEnd::kDamaged};
  Transect transect{.Notes = {TrimText(lines[kFirstNote]), TrimText(lines[kSecondNote])}};
  std::erase(transect.Notes, "");
  if (const std::optional<int> line = FirstLineWithTooLargeANumber(lines)) {
    transect.End = TransectEnd::kNumberTooLarge;
    transect.FaultyLine = *line;
    return transect;
  }
  transect.End = ReadEnsembles(lines[kSettings], LineSpan(lines).subspan(kHeaderLines), transect);
  return transect;
}

bool BeginsAsText(std::string_view bytes) {
  constexpr std::size_t kSampleLength = 256;
  return std::ranges::all_of(bytes.substr(0, kSampleLength),
                             [](unsigned char byte) { return byte >= '\b' && byte <= '~'; });
}

Result<AdcpFileInfo> DescribeAdcpFile(std::string_view bytes) {
  if (!BeginsAsText(bytes)) return ErrorCode::kDamagedFile;
  const Lines lines = LinesWithoutBlankTail(bytes);
  if (Count(lines) < kHeaderLines) return ErrorCode::kDamagedFile;
  const std::optional<LineSpan> found = FirstEnsemble(LineSpan(lines).subspan(kHeaderLines));
  if (!found) return ErrorCode::kDamagedFile;

  const LineSpan ensemble = *found;
  const auto settings = SplitNumbers<4>(lines[kSettings]);
  const auto time = SplitNumbers<5>(ensemble[kTime]);
  const auto distances = SplitNumbers<5>(ensemble[kDistances]);
  const LineSpan bins = ensemble.subspan(kFirstBin, std::min(BinCount(ensemble), 2));
  return AdcpFileInfo{.Notes = {lines[kFirstNote], lines[kSecondNote]},
                      .CellLength = settings[0],
                      .CellCount = settings[3],
                      .Year = time[0],
                      .Month = time[1],
                      .Day = time[2],
                      .Hour = time[3],
                      .Minute = time[4],
                      .ElapsedDistance = distances[0],
                      .DistanceMadeGood = distances[4],
                      .BinCount = BinCount(ensemble),
                      .UnitWords = BehindFirstWord(ensemble[kBinCount]),
                      .FirstBins = {bins.begin(), bins.end()}};
}

}  // namespace vardune::import
