/*
 * Searches heading lines in upper case for fixed phrases that tell the year, the quantity, the
 * units and the station. LastYearPlace finds the last phrase that names a year; NamesWaterYear and
 * WaterYearOfHeading both rest on it, so they agree on what counts as naming one.
 * WaterYearOfHeading then reads the words behind that phrase by their position. Nothing is kept
 * between calls, and a phrase in lower case is not found.
 */
#include "flowseries/lib/usgs_year.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "flowseries/lib/text_fields.h"

namespace vardune::flowseries {
namespace {

constexpr std::string_view kWaterYear = "WATER YEAR";
constexpr std::string_view kYearEnding = "YEAR ENDING";

constexpr std::string_view kCalendarYear = "CALENDAR YEAR";

// Where the text last names a water year or a calendar year, and the words after that.
struct YearPlace {
  std::size_t At = std::string_view::npos;
  bool Ending = false;
  bool Calendar = false;
};

// The last place of a phrase that is not followed by an S: WATER YEARS speaks of a period.
std::size_t LastSingular(std::string_view text, std::string_view phrase) {
  std::size_t last = std::string_view::npos;
  // A plural leaves `last` alone and the search moves on by one character: in "WATER YEAR 1999
  // WATER YEARS 1950-1999" the answer stays 0.
  for (std::size_t at = 0; (at = text.find(phrase, at)) != std::string_view::npos; ++at) {
    const std::size_t end = at + phrase.size();
    if (end < text.size() && text[end] == 'S') continue;
    last = at;
  }
  return last;
}

// The latest of the three phrases wins. In "WATER YEAR ENDING SEPTEMBER 30, 1999" WATER YEAR is at
// 0 and YEAR ENDING at 6, so the place is an ending. A later find replaces the whole place, so
// Ending and Calendar are never both set.
YearPlace LastYearPlace(std::string_view text) {
  YearPlace place{.At = LastSingular(text, kWaterYear)};
  const std::size_t calendar = LastSingular(text, kCalendarYear);
  if (calendar != std::string_view::npos &&
      (place.At == std::string_view::npos || calendar > place.At)) {
    place = {.At = calendar, .Calendar = true};
  }
  const std::size_t ending = text.rfind(kYearEnding);
  if (ending != std::string_view::npos &&
      (place.At == std::string_view::npos || ending > place.At)) {
    place = {.At = ending, .Ending = true};
  }
  return place;
}

// A year of four digits, with the punctuation that may follow it.
std::optional<int> YearOfWord(const std::vector<std::string>& words, std::size_t index) {
  if (index >= words.size()) return std::nullopt;
  std::string word = words[index];
  while (!word.empty() && std::string_view(",.;:)").find(word.back()) != std::string_view::npos) {
    word.pop_back();
  }
  // Four digits and nothing else, so std::stoi can neither throw nor overflow. "1999," has lost
  // its comma by now, while "1950-1999" is refused.
  if (word.size() != 4 || word.find_first_not_of("0123456789") != std::string::npos) {
    return std::nullopt;
  }
  return std::stoi(word);
}

bool WordIs(const std::vector<std::string>& words, std::size_t index, std::string_view text) {
  return index < words.size() && words[index] == text;
}

}  // namespace

bool NamesWaterYear(std::string_view line) {
  return LastYearPlace(line).At != std::string_view::npos;
}

std::string_view QuantityOf(std::string_view line) {
  // The words that name a quantity or its units, and the quantity. The other tables of a yearly
  // report come first, since a table of sediment names its load a discharge too.
  constexpr std::array<std::pair<std::string_view, std::string_view>, 14> kQuantities = {{
      {"SEDIMENT", "SEDIMENT"},
      {"TEMPERATURE", "TEMPERATURE"},
      {"CONDUCTANCE", "SPECIFIC CONDUCTANCE"},
      {"DISSOLVED OXYGEN", "DISSOLVED OXYGEN"},
      {"STORAGE", "STORAGE"},
      {"CONTENTS", "STORAGE"},
      {"DISCHARGE", "DISCHARGE"},
      {"CUBIC FEET", "DISCHARGE"},
      {"CFS", "DISCHARGE"},
      {"FT3/S", "DISCHARGE"},
      {"GAGE HEIGHT", "GAGE HEIGHT"},
      {"GAGE-HEIGHT", "GAGE HEIGHT"},
      {"STAGE", "GAGE HEIGHT"},
      {"ELEVATION", "ELEVATION"},
  }};
  // The order of the table decides, not the order in the line: "GAGE HEIGHT AND DISCHARGE" gives
  // DISCHARGE. The views point at literals, so the result outlives the table.
  for (const auto& [words, quantity] : kQuantities) {
    if (line.find(words) != std::string_view::npos) return quantity;
  }
  return {};
}

// Looks only for how the full forms begin and reads no year: "WATER YEAR 1999" is false here,
// though WaterYearOfHeading takes it.
bool GivesYearInFull(std::string_view line) {
  return line.find(kYearEnding) != std::string_view::npos ||
         line.find(std::string(kWaterYear) + " OCTOBER") != std::string_view::npos;
}

bool NamesQuantity(std::string_view line) { return !QuantityOf(line).empty(); }

bool NamesUnits(std::string_view line) {
  constexpr std::array<std::string_view, 12> kUnits = {
      "CUBIC FEET", "CFS",    "FT3/S",   "CUBIC METERS", "CUBIC METRES", "M3/S",
      "FEET",       "METERS", "DEGREES", "MICROSIEMENS", "TONS",         "MG/L"};
  return std::ranges::any_of(kUnits, [line](std::string_view units) {
    return line.find(units) != std::string_view::npos;
  });
}

std::string StationNumberOf(std::string_view line) {
  constexpr std::size_t kShortest = 8;
  constexpr std::size_t kLongest = 15;
  const std::vector<std::string> words = WordsOf(line);
  for (std::size_t at = 0; at < words.size(); ++at) {
    const std::string& word = words[at];
    // The test for the first word stands in front, so that words[at - 1] is not read before the
    // start. A run of digits behind some other word is passed over.
    const bool placed = at == 0 || words[at - 1] == "USGS" || words[at - 1] == "STATION" ||
                        words[at - 1] == "NO." || words[at - 1] == "NUMBER";
    if (placed && word.size() >= kShortest && word.size() <= kLongest &&
        word.find_first_not_of("0123456789") == std::string::npos) {
      return word;
    }
  }
  return {};
}

Result<int, UsgsFaultKind> WaterYearOfHeading(std::string_view heading) {
  const YearPlace place = LastYearPlace(heading);
  if (place.At == std::string_view::npos) return UsgsFaultKind::kNoYear;
  if (place.Calendar) return UsgsFaultKind::kCalendarYear;
  // The words start right behind the phrase, so each form has its words at fixed indexes: OCTOBER
  // at 0, 1998 at 1, TO at 2, SEPTEMBER at 3 and 1999 at 4.
  const std::vector<std::string> words =
      WordsOf(heading.substr(place.At + (place.Ending ? kYearEnding : kWaterYear).size()));
  if (place.Ending) {
    const bool thirtieth = WordIs(words, 1, "30") || WordIs(words, 1, "30,");
    const std::optional<int> year = YearOfWord(words, 2);
    if (WordIs(words, 0, "SEPTEMBER") && thirtieth && year) return *year;
    return UsgsFaultKind::kNoYear;
  }
  if (!WordIs(words, 0, "OCTOBER")) {
    const std::optional<int> year = YearOfWord(words, 0);
    if (year) return *year;
    return UsgsFaultKind::kNoYear;
  }
  const std::optional<int> october = YearOfWord(words, 1);
  const std::optional<int> september = YearOfWord(words, 4);
  if (!october || !WordIs(words, 2, "TO") || !WordIs(words, 3, "SEPTEMBER") || !september) {
    return UsgsFaultKind::kNoYear;
  }
  // A water year takes the number of the year it ends in: 1998 and 1999 give 1999, while 1998 and
  // 2000 disagree.
  if (*september != *october + 1) return UsgsFaultKind::kYearsDisagree;
  return *september;
}

}  // namespace vardune::flowseries
