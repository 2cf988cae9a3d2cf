/*
 * Turns comma-separated text into a curve library, one line at a time. DecodeCurveText splits a
 * line into items and hands them to ReadStatement, which picks a reader by the upper-cased
 * keyword. The readers fill one shared Reading in file order: the units come before the first set,
 * and points go to the set added last. A reader returns an Objection, empty when the line is good,
 * and the first one ends the decoding with its line number. Sets without points show only after
 * the last line, so they are checked there.
 */
#include "curvelib/lib/curve_text.h"

#include <algorithm>
#include <optional>
#include <span>
#include <utility>

#include "toolkit/text/lines.h"
#include "toolkit/text/numbers.h"
#include "toolkit/text/texts.h"

namespace vardune::curvelib {
namespace {

using habitat::CurveSetRecord;
using Items = std::span<const std::string>;

// What is wrong with a line, if anything.
using Objection = std::optional<std::string>;

// Left in place, these bytes would stick to the first keyword, and even a correct Title line would
// be refused.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

struct Reading {
  habitat::CurveLibrary Library;
  int TitleCount = 0;
  bool HasUnits = false;
  // Runs parallel to Library.CurveSets: the line on which each set began, kept for the check after
  // the loop.
  std::vector<int> SetLineNumbers;
};

// Refuses a text that is too long instead of cutting it, and leaves the field untouched then.
Objection TakeText(std::string& field, const std::string& text, int width, std::string_view what) {
  if (Count(text) > width) {
    return "The " + std::string(what) + " is longer than" + NumberText(width) + " characters.";
  }
  field = CleanText(text, width);
  return std::nullopt;
}

// An unquoted comma splits the text: Title,Trout, brown gives two items and is refused.
Objection ReadTitle(Reading& reading, Items items) {
  if (items.size() != 1) return "A Title is one text. Put it in quotes if it holds a comma.";
  if (++reading.TitleCount > 2) return "A library has at most two Title lines.";
  habitat::CurveLibrary& library = reading.Library;
  return TakeText(reading.TitleCount == 1 ? library.LibraryTitle1 : library.LibraryTitle2, items[0],
                  habitat::kLibraryTitleWidth, "title");
}

Objection ReadUnits(Reading& reading, Items items) {
  const std::string name = items.size() == 1 ? UpperCase(items[0]) : "";
  if (name != "US" && name != "METRIC") return "The Units are US or Metric.";
  // Tests and sets the flag in one step. A second Units line is refused even if it repeats the
  // first.
  if (std::exchange(reading.HasUnits, true)) return "The Units were given before.";
  reading.Library.CurveLibraryUnits = name == "US" ? Units::kUs : Units::kMetric;
  return std::nullopt;
}

Objection ReadSet(Reading& reading, Items items) {
  std::vector<CurveSetRecord>& sets = reading.Library.CurveSets;
  if (!reading.HasUnits) return "A Units line must come before the first Set.";
  // Equality is enough, since sets are added one at a time and only after this test.
  if (Count(sets) == habitat::kMaxCurveSets) return "A library has at most 50 curve sets.";
  if (items.size() < 2 || items.size() > 4) {
    return "A Set has an ID and a species, then a life stage and conditions if you wish.";
  }
  // Trailing empty items were dropped by the decoder, so pad to four: a missing life stage or
  // conditions then reads as empty text.
  std::vector<std::string> texts(items.begin(), items.end());
  texts.resize(4);
  if (texts[0].empty() || Count(texts[0]) > habitat::kCurveSetIdWidth ||
      texts[0].find_first_not_of("0123456789") != std::string::npos) {
    return "The ID is a number of up to 8 digits.";
  }
  // A spreadsheet takes the ID for a number and drops its leading zeros.
  const std::string id = Repeat('0', habitat::kCurveSetIdWidth - Count(texts[0])) + texts[0];
  // Compared after the zeros are restored, so 1010300 and 01010300 count as the same ID.
  if (std::ranges::any_of(sets, [&](const auto& set) { return set.Label.CurveSetId == id; })) {
    return "Another curve set has the ID " + id + ".";
  }
  // The set joins the library before its texts are checked. A half-filled one never gets out,
  // because an objection makes the decoder return the error in place of the library.
  habitat::CurveSetLabel& label = sets.emplace_back().Label;
  label.CurveSetId = id;
  if (Objection long_text = TakeText(label.Species, texts[1], habitat::kSpeciesWidth, "species")) {
    return long_text;
  }
  if (Objection long_text =
          TakeText(label.LifeStage, texts[2], habitat::kLifeStageWidth, "life stage")) {
    return long_text;
  }
  return TakeText(label.Conditions, texts[3], habitat::kConditionsWidth, "text of the conditions");
}

Objection ReadPair(habitat::CurvePairs& curve, Items items) {
  constexpr const char* kNoPair = "A point is two numbers: the value and its suitability.";
  if (items.size() != 2) return kNoPair;
  const std::optional<double> value = ParseNumber(items[0]);
  const std::optional<double> suitability = ParseNumber(items[1]);
  if (!value || !suitability) return kNoPair;
  if (*suitability < 0 || *suitability > 1) return "A suitability lies between 0 and 1.";
  const habitat::CurvePair pair{static_cast<float>(*value), static_cast<float>(*suitability)};
  // Compared as the floats that are stored: 16777217 after 16777216 rounds to the same float and
  // is refused.
  if (!curve.empty() && pair.Value <= curve.back().Value) {
    return "The values of a curve must ascend.";
  }
  if (Count(curve) == habitat::kMaxCurvePairs) return "A curve has at most 100 points.";
  curve.push_back(pair);
  return std::nullopt;
}

Objection ReadAttributePair(CurveSetRecord& set, Items items) {
  if (items.empty() || items[0].empty()) return "An Attribute point begins with its name.";
  std::string name;
  if (Objection long_text = TakeText(name, UpperCase(items[0]), kNameLength, "attribute's name")) {
    return long_text;
  }
  // Names take the two slots in order of first appearance, and their points may alternate:
  // SUBSTRATE, COVER, SUBSTRATE go to slots 1, 2, 1.
  const bool first = set.AttributeCount == 0 || name == set.SetAttributeName1;
  if (!first && set.AttributeCount == 2 && name != set.SetAttributeName2) {
    return "A curve set has at most two attributes.";
  }
  (first ? set.SetAttributeName1 : set.SetAttributeName2) = name;
  // The maximum keeps the count at 2 when a point of the first attribute follows one of the
  // second.
  set.AttributeCount = std::max(set.AttributeCount, first ? 1 : 2);
  return ReadPair(set.Curves[first ? habitat::kAttribute1 : habitat::kAttribute2],
                  items.subspan(1));
}

Objection ReadStatement(Reading& reading, const std::string& keyword, Items items) {
  if (keyword == "TITLE") return ReadTitle(reading, items);
  if (keyword == "UNITS") return ReadUnits(reading, items);
  if (keyword == "SET") return ReadSet(reading, items);
  // Tested before the presence of a set, so that a misspelt keyword is reported as such and not as
  // a missing Set line.
  if (keyword != "VELOCITY" && keyword != "DEPTH" && keyword != "ATTRIBUTE") {
    return "A line begins with Title, Units, Set, Velocity, Depth or Attribute, and a comma.";
  }
  if (reading.Library.CurveSets.empty()) return "A Set line must come before its points.";
  CurveSetRecord& set = reading.Library.CurveSets.back();
  if (keyword == "ATTRIBUTE") return ReadAttributePair(set, items);
  return ReadPair(set.Curves[keyword == "DEPTH" ? habitat::kDepth : habitat::kVelocity], items);
}

}  // namespace

Result<habitat::CurveLibrary, CurveTextError> DecodeCurveText(std::string_view bytes) {
  if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());
  Reading reading;
  int line_number = 0;
  for (const std::string& line : SplitLines(bytes)) {
    // Counted before any line is skipped, so remarks and empty lines count too.
    ++line_number;
    // A spreadsheet fills every line up to the length of the longest.
    std::vector<std::string> items = SplitItems(line);
    while (!items.empty() && items.back().empty()) items.pop_back();
    if (items.empty() || items.front().starts_with('#')) continue;
    if (Objection objection =
            ReadStatement(reading, UpperCase(items[0]), Items(items).subspan(1))) {
      return CurveTextError{line_number, *objection};
    }
    // Only a Set line makes the list longer, by one entry that holds this line's number. After
    // other lines the size already fits and nothing changes.
    reading.SetLineNumbers.resize(reading.Library.CurveSets.size(), line_number);
  }

  const std::vector<CurveSetRecord>& sets = reading.Library.CurveSets;
  // The maximum keeps the number at 1 or more when there were no lines to count.
  if (sets.empty()) return CurveTextError{std::max(line_number, 1), "The file holds no Set."};
  for (int set = 0; set < Count(sets); ++set) {
    if (sets[set].CurveRowCount() == 0) {
      return CurveTextError{reading.SetLineNumbers[set], "This Set has no points."};
    }
  }
  return reading.Library;
}

}  // namespace vardune::curvelib
