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
  Lines lines = SplitLines(WithLineFeeds(bytes));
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

struct Fault {
  TransectEnd End = TransectEnd::kLineDoesNotFit;
  LineFault Kind = LineFault::kNone;
};

std::vector<std::string> Words(std::string_view line) {
  std::vector<std::string> words = SplitFields(line, " ");
  std::erase(words, "");
  return words;
}

std::optional<Fault> WordFault(const std::string& word) {
  if (ParseNumber(word)) return std::nullopt;
  if (!LeadingNumberIfSingle(word)) return Fault{TransectEnd::kNumberTooLarge};
  return Fault{TransectEnd::kLineDoesNotFit, LineFault::kNotANumber};
}

// A line of numbers only, at least `least` of them.
std::optional<Fault> NumbersFault(std::string_view line, int least) {
  const std::vector<std::string> words = Words(line);
  for (const std::string& word : words) {
    if (const std::optional<Fault> fault = WordFault(word)) return fault;
  }
  if (Count(words) < least) return Fault{.Kind = LineFault::kTooFewNumbers};
  return std::nullopt;
}

std::optional<Fault> BinCountFault(std::string_view line) {
  const std::vector<std::string> words = Words(line);
  if (words.empty()) return Fault{.Kind = LineFault::kNoBinCount};
  if (const std::optional<Fault> fault = WordFault(words.front())) {
    if (fault->End == TransectEnd::kNumberTooLarge) return fault;
    return Fault{.Kind = LineFault::kNoBinCount};
  }
  const double bins = *ParseNumber(words.front());
  if (bins < 0 || bins != std::floor(bins)) return Fault{.Kind = LineFault::kNoBinCount};
  if (std::ranges::all_of(std::span(words).subspan(1),
                          [](const std::string& word) { return ParseNumber(word).has_value(); })) {
    return Fault{.Kind = LineFault::kNoUnitWords};
  }
  return std::nullopt;
}

// The least count of numbers on each line of an ensemble but that of the unit words: those that
// are read, and one on the line of the position, which is not. An instrument of four beams writes
// no fifth depth reading, which is then taken as 0.
constexpr std::array<int, kBinCount> kLeastNumbers = {5, 12, 5, 1, 3};
constexpr int kLeastSettings = 3;
constexpr int kLeastBinNumbers = 3;  // The velocity is the second, the quality the last.

// The ensembles of the file, or nothing, with the fault noted in the transect.
std::optional<std::vector<LineSpan>> FindEnsembles(const Lines& lines, Transect& transect) {
  const auto refuse = [&](int index, const Fault& fault) {
    transect.End = fault.End;
    transect.Fault = fault.Kind;
    transect.FaultyLine = index + 1;
    return std::nullopt;
  };
  if (const std::optional<Fault> fault = NumbersFault(lines[kSettings], kLeastSettings)) {
    return refuse(kSettings, *fault);
  }
  const int count = Count(lines);
  std::vector<LineSpan> ensembles;
  for (int start = kHeaderLines; start < count;) {
    const Fault cut_off{TransectEnd::kDamaged};
    int length = kFirstBin;
    for (int line = 0; line < length; ++line) {
      const int index = start + line;
      if (index == count) return refuse(start, cut_off);
      std::optional<Fault> fault =
          line == kBinCount ? BinCountFault(lines[index])
                            : NumbersFault(lines[index], line < kBinCount ? kLeastNumbers[line]
                                                                          : kLeastBinNumbers);
      if (fault) {
        // Where the writing broke off, the last line may lack its last words.
        if (index + 1 == count &&
            (fault->Kind == LineFault::kTooFewNumbers || fault->Kind == LineFault::kNoUnitWords)) {
          return refuse(start, cut_off);
        }
        transect.BehindTheEnsembles =
            line == 0 && !ensembles.empty() && fault->End == TransectEnd::kLineDoesNotFit;
        return refuse(index, *fault);
      }
      if (line == kDischarges && TotalFlow(lines[index]) > std::numeric_limits<float>::max()) {
        return refuse(index, Fault{TransectEnd::kNumberTooLarge});
      }
      if (line == kBinCount) {
        const double bins = *ParseNumber(Words(lines[index]).front());
        if (bins > count - index - 1) return refuse(start, cut_off);
        length += static_cast<int>(bins);
      }
    }
    ensembles.push_back(LineSpan(lines).subspan(start, length));
    start += length;
  }
  return ensembles;
}

void ReadEnsembles(std::string_view settings, std::span<const LineSpan> ensembles,
                   Transect& transect) {
  transect.UnitsFlag = UnitsOf(ensembles.front());
  const float blind_depth = BlindDepth(settings, transect.UnitsFlag);
  for (const LineSpan lines :
       ensembles.first(std::min<std::size_t>(ensembles.size(), kMaxPoints))) {
    transect.Flow = static_cast<float>(TotalFlow(lines[kDischarges]));
    transect.Ensembles.push_back(
        {.Station = SplitNumbers<5>(lines[kDistances])[4],
         .Depth = MeanDepth(lines[kDepths], blind_depth),
         .Velocity = MeanVelocity(lines.subspan(kFirstBin), transect.UnitsFlag)});
  }
  transect.EnsembleCount = Count(ensembles);
  if (transect.EnsembleCount > kMaxPoints) transect.End = TransectEnd::kPointLimit;
}

std::string BehindFirstWord(std::string_view line) {
  const std::string text = TrimText(line);
  return TrimText(text.substr(std::min(text.find(' '), text.size())));
}

}  // namespace

Transect DecodeAdcpFile(std::string_view bytes) {
  if (!BeginsAsText(bytes)) return {.End = TransectEnd::kNotText, .FaultyLine = 1};
  const Lines lines = LinesWithoutBlankTail(bytes);
  if (Count(lines) < kHeaderLines) return {.End = TransectEnd::kDamaged, .FaultyLine = 1};
  Transect transect{.Notes = {TrimText(lines[kFirstNote]), TrimText(lines[kSecondNote])}};
  std::erase(transect.Notes, "");
  const std::optional<std::vector<LineSpan>> ensembles = FindEnsembles(lines, transect);
  if (!ensembles) return transect;
  if (ensembles->empty()) {
    transect.End = TransectEnd::kNoEnsembles;
    return transect;
  }
  ReadEnsembles(lines[kSettings], *ensembles, transect);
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
