/*
 * These tests feed ADCP text exports to DecodeAdcpFile and check that each is either read whole or
 * refused with the line at fault and nothing kept, the exception being a file with too many
 * ensembles. A file has two lines of notes, a line of settings and then the ensembles, each of six
 * lines followed by its bins; the line numbers expected below all rest on that layout. A decoded
 * Transect then goes through SectionOfTransect into a cross-section, UnitsFit decides whether a
 * study can take it, and FinishAdcpImport fills the remaining gaps. Besides the fixed cases, a
 * generator writes exports together with their expected content and damages them in known ways.
 */
#include <gmock/gmock.h>

#include <array>
#include <random>

#include "import/lib/adcp_section.h"
#include "support/adcp_text.h"
#include "toolkit/text/numbers.h"
#include "toolkit/text/texts.h"

namespace vardune::import {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

TEST(AdcpFile, AnEnsembleBecomesAPointUnderItsOwnDatum) {
  const Transect transect = DecodeAdcpFile(kAdcpHeader + AdcpEnsemble(7));
  EXPECT_THAT(transect.Notes, ElementsAre("The ford"));
  EXPECT_EQ(transect.UnitsFlag, Units::kMetric);

  // The water surface is set at 1000, so a depth of 3 puts the bed at 997. The velocity of 50 in
  // the file is in centimetres per second and becomes 0.5, and the name is padded to 12
  // characters.
  const fielddata::SectionCopy section = SectionOfTransect(transect, "FORD.000");
  EXPECT_EQ(section.Record,
            (CrossSectionRecord{.SectionName = "FORD.000    ",
                                .Points = {{.Station = 7, .Elevation = 997, .Velocities = {0.5}}},
                                .CalStage = {1000},
                                .GivenFlow = {6},
                                .SetWsl = {1000}}));
  EXPECT_EQ(section.Raw.at(0).Sets[0].Depth, 3);
}

TEST(AdcpFile, InFeetTheBlindZoneIsConvertedAndTheVelocitiesAreNot) {
  // 50 cm are 1.6404 feet.
  const Transect transect =
      DecodeAdcpFile(kAdcpHeader + AdcpEnsemble(1, "ft", "1.64 1.65 2.35 0 0"));
  EXPECT_EQ(transect.UnitsFlag, Units::kUs);
  // The 1.64 lies within the blind zone and drops out like the zeros, which leaves (1.65 + 2.35) /
  // 2 = 2. In a metric file the same velocity of 50 would be read as 0.5.
  EXPECT_THAT(transect.Ensembles, ElementsAre(FieldsAre(1, testing::FloatEq(2), 50)));
}

// The text with the `word`-th word (from 0) of line `line` (from 1) replaced.
std::string WithWord(const std::string& text, int line, int word, const std::string& by) {
  Lines lines = SplitLines(text);
  std::vector<std::string> words = SplitFields(lines.at(line - 1), " ");
  // Runs of blanks leave empty fields, which must go or `word` would count them. A tab does not
  // separate words here, so a replacement can carry one into the line, and an empty replacement
  // leaves the word out.
  std::erase(words, "");
  words.at(word) = by;
  lines.at(line - 1).clear();
  for (const std::string& each : words) lines.at(line - 1) += each + ' ';
  return JoinLines(lines);
}

TEST(AdcpFile, TakesExportsAsTheyCome) {
  // The last ensemble is written by hand with no bins and with readings of .5 and .4, neither of
  // them below the blind zone of 0.5 m, so its depth and velocity are 0. Its three flows of 1E38
  // add up to 3E38, still within a float, and the blank lines at the end are allowed.
  const std::string text =
      AdcpText(1) + AdcpEnsemble(2, "Cm bt", "0.5 0.5 2 2 2.0") +
      "0 0 0 0 0\n0 0 0 0 0 0 0 0 .5 .4 0 0 0\n3 0 0 0 0\n0\n1E38 1E38 1E38\n0 cm\n" + "\n  \n";
  // As any editor or system may save them, with CR alone or CR CR LF at the line ends too.
  for (const std::string line_end : {"\n", "\r\n", "  \r\n", "\r", "\r\r\n"}) {
    std::string bytes;
    for (const char byte : text) bytes += byte == '\n' ? line_end : std::string(1, byte);
    SCOPED_TRACE(testing::PrintToString(line_end));
    const Transect transect = DecodeAdcpFile(bytes);
    EXPECT_EQ(transect.End, TransectEnd::kComplete);
    EXPECT_THAT(transect.Ensembles,
                ElementsAre(FieldsAre(1, 3, 0.5), FieldsAre(2, 2, 0.5), FieldsAre(0, 0, 0)));
    EXPECT_FLOAT_EQ(transect.Flow, 3E38F);
  }
}

TEST(AdcpFile, RefusesAFileThatItCannotReadWhole) {
  // The first four lines of an ensemble.
  const std::string kEmptyHead = "0 0 0 0 0\n0 0 0 0 0 0 0 0 0 0 0 0 0\n0 0 0 0 0\n0\n";
  const std::string one = AdcpText(1);  // lines 4 to 13
  const struct {
    std::string Bytes;
    TransectEnd End;
    int FaultyLine;
    LineFault Fault = LineFault::kNone;
  } cases[] = {
      {"", TransectEnd::kDamaged, 1},
      {AdcpText(0), TransectEnd::kNoEnsembles, 0},
      {AdcpText(0) + "\n  \n", TransectEnd::kNoEnsembles, 0},
      {"\x01\x02 recording\n\n25 30 20 4\n", TransectEnd::kNotText, 1},
      {AdcpText(2) + AdcpEnsemble(3).substr(0, 90), TransectEnd::kDamaged, 24},
      {one + "26 5 14\n", TransectEnd::kDamaged, 14},
      {one + kEmptyHead + "0 0 0\n1E30 cm\n", TransectEnd::kDamaged, 14},
      {one + kEmptyHead + "3E38 3E38 3E38\n0 cm\n", TransectEnd::kNumberTooLarge, 18},
      {AdcpText(101), TransectEnd::kPointLimit, 0},
      // Lines that do not fit
      {"a\nb\n25 30\n" + AdcpEnsemble(1), TransectEnd::kLineDoesNotFit, 3,
       LineFault::kTooFewNumbers},
      {WithWord(one, 5, 9, "0,5"), TransectEnd::kLineDoesNotFit, 5, LineFault::kNotANumber},
      {WithWord(one, 9, 0, "4cm"), TransectEnd::kLineDoesNotFit, 9, LineFault::kNoBinCount},
      {WithWord(one, 9, 0, "2.5"), TransectEnd::kLineDoesNotFit, 9, LineFault::kNoBinCount},
      {WithWord(one, 9, 0, "-1"), TransectEnd::kLineDoesNotFit, 9, LineFault::kNoBinCount},
      {WithWord(one, 9, 1, "4"), TransectEnd::kLineDoesNotFit, 9, LineFault::kNoUnitWords},
      {WithWord(one, 11, 2, "2147483646\t7"), TransectEnd::kLineDoesNotFit, 11,
       LineFault::kNotANumber},
      {WithWord(one, 12, 2, ""), TransectEnd::kLineDoesNotFit, 12, LineFault::kTooFewNumbers},
  };
  for (const auto& [bytes, end, faulty_line, fault] : cases) {
    const Transect transect = DecodeAdcpFile(bytes);
    SCOPED_TRACE(bytes);
    EXPECT_EQ(transect.End, end);
    EXPECT_EQ(transect.FaultyLine, faulty_line);
    EXPECT_EQ(transect.Fault, fault);
    EXPECT_FALSE(transect.BehindTheEnsembles);
    // Too many ensembles is the one failure that keeps its data, the first 100 points and the
    // flow; any other end listed here must leave nothing that could be imported by mistake.
    EXPECT_EQ(transect.Ensembles.size(), end == TransectEnd::kPointLimit ? 100 : 0);
    EXPECT_EQ(transect.Flow, end == TransectEnd::kPointLimit ? 6 : 0);
  }
}

TEST(AdcpFile, ANumberThatAFloatCannotHoldRefusesTheWholeFile) {
  const std::string two = AdcpText(2, "ft");
  // About 2E100, written without an exponent, so that the size of a number is judged by its value
  // and not by its notation.
  const std::string nines = "1" + std::string(100, '9');
  // The largest float is about 3.4028E38, so 1E39 is refused and 3.4E38 is not; 1E400 is too large
  // even for a double. When two lines are at fault the first is reported, here 17 and not 22, and
  // its 1D39 also requires D to be read as an exponent.
  const struct {
    std::string Bytes;
    int FaultyLine;  // 0: none
  } cases[] = {
      // Ensemble 2 begins on line 14, its first bin is line 20.
      {WithWord(two, 20, 1, nines), 20},
      {WithWord(two, 3, 1, "1E39"), 3},
      {WithWord(two, 5, 9, "-4E38"), 5},
      // Lines that the import does not use are numbers all the same.
      {WithWord(two, 4, 0, "1E400"), 4},
      {WithWord(WithWord(two, 17, 1, "1D39"), 22, 0, "1E39"), 17},
      // Notes are text, and the largest float is a number.
      {WithWord(two, 1, 0, "1E99"), 0},
      {WithWord(two, 4, 0, "3.4E38"), 0},
  };
  for (const auto& [bytes, faulty_line] : cases) {
    const Transect transect = DecodeAdcpFile(bytes);
    if (faulty_line == 0) {
      EXPECT_EQ(transect.End, TransectEnd::kComplete) << bytes;
      EXPECT_EQ(transect.Ensembles.size(), 2U) << bytes;
    } else {
      EXPECT_EQ(transect.End, TransectEnd::kNumberTooLarge) << bytes;
      EXPECT_EQ(transect.FaultyLine, faulty_line) << bytes;
      EXPECT_THAT(transect.Ensembles, testing::IsEmpty()) << bytes;
      EXPECT_EQ(transect.Flow, 0) << bytes;
    }
  }
}

// A generated export and what it holds.
struct Export {
  Lines Text;
  // The expected fault lines are worked out from these, since a break is reported at the start of
  // its ensemble.
  std::vector<int> Starts;  // the line of each ensemble, counted from 1
  std::vector<Ensemble> Ensembles;
  Units UnitsFlag;
};

// Stations in quarters, depths beside readings at or above the blind zone, bad bins of both kinds.
Export MakeExport(std::mt19937& random, int ensembles) {
  const auto pick = [&](int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
  };
  const bool metric = pick(0, 1) == 1;
  // The blind zone of 30 + 20 cm is 1.6404 ft deep.
  const std::string blind = metric ? "0.5" : "1.64";
  Export made{.Text = SplitLines(kAdcpHeader), .UnitsFlag = metric ? Units::kMetric : Units::kUs};
  for (int number = 1; number <= ensembles; ++number) {
    // Taken before the ensemble is appended, so it is the number of the next line: 4 for the first
    // ensemble, behind three header lines.
    made.Starts.push_back(Count(made.Text) + 1);
    // Quarters from 2 to 20 are deeper than the blind zone in either unit and exact in binary, so
    // reading them back brings no rounding of its own.
    const float depth = static_cast<float>(pick(8, 80)) / 4;
    const bool shallow = pick(0, 5) == 0;
    // The lines below join readings and stations without a separator, so each text has to bring
    // its own leading blank.
    const std::string reading = shallow ? " " + blind : NumberText(depth);
    const float station = static_cast<float>(pick(0, 4000)) / 4;
    const int velocity = pick(-300, 300);
    const int good = pick(0, 3);
    const int bad = pick(0, 3);
    const std::string zero_or_blind = pick(0, 1) == 1 ? " 0" : " " + blind;
    std::string depth_line = "0.39 -0.02 0 0 0 0 0 0 ";
    // The same reading stands in three places, with 0 or a blind-zone value between them. The
    // average equals the depth only if those fillers are left out: three times 12.5 gives 12.5.
    depth_line += reading;
    depth_line += zero_or_blind;
    depth_line += reading;
    depth_line += " ";
    depth_line += blind;
    depth_line += reading;
    AppendLines(made.Text, {"26 5 14 10 41 " + std::to_string(number), depth_line,
                            "9.5 0 0 0" + NumberText(station), "0 0", "1.25 2.5 2.25",
                            std::to_string(good + bad) + (metric ? " cm BT" : " ft BT")});
    for (int bin = 0; bin < good; ++bin) {
      made.Text.push_back("1.5 " + std::to_string(velocity) + " 174.9" +
                          std::to_string(pick(0, 99)));
    }
    // A bad bin has either -32768 as its velocity or a believable velocity with 2147483647 behind
    // it. The second kind is 5 off, so counting it shows: one good bin of 40 and three bad ones of
    // 45 would average 43.75.
    for (int bin = 0; bin < bad; ++bin) {
      made.Text.push_back(pick(0, 1) == 1 ? "1.5 -32768 0.0 2147483647"
                                          : "1.5 " + std::to_string(velocity + 5) + " 2147483647");
    }
    // Good bins share one velocity, which is therefore their mean; an ensemble without any good
    // bin has to give 0 rather than a division by zero.
    const float mean_velocity = good > 0 ? static_cast<float>(velocity) : 0;
    made.Ensembles.push_back(
        {station, shallow ? 0 : depth, metric ? mean_velocity / 100 : mean_velocity});
  }
  return made;
}

// Exports in every form, each read exactly as it was written or refused with the first line that
// does not fit: decimal commas, tabs, binary recordings, a line too many or too few, two crossings
// joined, lines behind the last ensemble, numbers beyond a float, and more ensembles than a
// cross-section holds.
TEST(AdcpFile, ManyExportsAreReadExactlyOrRefused) {
  // The fixed seed repeats the same exports with the same standard library. Another library may
  // draw different ones, because the distribution's algorithm is not laid down by the standard.
  std::mt19937 random(33);
  const auto pick = [&](int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
  };
  enum Form {
    kSound,
    kDecimalComma,
    kTabs,
    kBinary,
    kBlankLine,
    kLineLeftOut,
    kTwoCrossings,
    kStrayLines,
    kTooLarge,
    kBrokenOff,
    kForms
  };
  int read = 0;
  for (int trial = 0; trial < 600; ++trial) {
    const Form form = static_cast<Form>(trial % kForms);
    // One export in ten lies around the limit of 100 points. A damaged export with 101 or more
    // ensembles is still expected to report its damage, so the decoder may not stop at the limit
    // without looking at the rest.
    Export made = MakeExport(random, pick(0, 9) == 0 ? pick(99, 103) : pick(1, 12));
    Lines& text = made.Text;
    const int last_line = Count(text);
    const int any_line = pick(3, last_line);
    struct {
      TransectEnd End = TransectEnd::kLineDoesNotFit;
      int Line = 0;
      bool Behind = false;
    } expected;
    std::string prefix;
    switch (form) {
      case kSound:
        expected.End =
            Count(made.Ensembles) > kMaxPoints ? TransectEnd::kPointLimit : TransectEnd::kComplete;
        break;
      case kDecimalComma: {
        int line = any_line;
        while (text[line - 1].find('.') == std::string::npos)
          line = line == 3 ? last_line : line - 1;
        std::ranges::replace(text[line - 1], '.', ',');
        expected.Line = line;
        break;
      }
      case kTabs:
        expected.Line = any_line;
        // A misfit where a new ensemble could begin is taken for something behind the ensembles.
        // The first ensemble's own start does not count, as nothing has been read before it.
        expected.Behind = any_line > made.Starts.front() &&
                          std::ranges::find(made.Starts, any_line) != made.Starts.end();
        std::ranges::replace(text[any_line - 1], ' ', '\t');
        break;
      case kBinary:
        // The length is given because the bytes include a zero, at which a plain string
        // constructor would stop after two of them.
        prefix = std::string("\x7F\x01\0\x85", 4);
        expected = {TransectEnd::kNotText, 1};
        break;
      case kBlankLine:
        // Behind any line but the notes and the last.
        expected.Line = pick(4, last_line);
        // The blank goes in front of an existing line, so it never ends the file, where blank
        // lines are accepted.
        text.insert(text.begin() + expected.Line - 1, "");
        expected.Behind = expected.Line > made.Starts.front() &&
                          std::ranges::find(made.Starts, expected.Line) != made.Starts.end();
        break;
      case kLineLeftOut:
        // Which line is found wanting depends on the lines that follow.
        text.erase(text.begin() + pick(4, last_line) - 1);
        break;
      case kTwoCrossings:
        AppendLines(text, MakeExport(random, pick(1, 3)).Text);
        // The second crossing opens with its notes, which stand where another ensemble would
        // begin, one line behind the first crossing.
        expected = {TransectEnd::kLineDoesNotFit, last_line + 1, true};
        break;
      case kStrayLines:
        AppendLines(text, {"Q = 6.00 cms", "End of transect"});
        expected = {TransectEnd::kLineDoesNotFit, last_line + 1, true};
        break;
      case kTooLarge:
        // This puts 1E60 in front of the line's own words. The line then has a word too many as
        // well, but the size of the number is what must be reported.
        text[any_line - 1] = "1" + std::string(60, '0') + " " + text[any_line - 1];
        expected = {TransectEnd::kNumberTooLarge, any_line};
        break;
      case kBrokenOff: {
        const int kept = pick(made.Starts.back(), last_line - 1);
        text.resize(kept);
        // At a blank: a word cut short may be a word of another number.
        if (pick(0, 1) == 1) text.back().resize(text.back().find_last_of(' ') + 1);
        expected = {TransectEnd::kDamaged, made.Starts.back()};
        break;
      }
      case kForms:
        break;
    }
    // Each form with the line ends of every system in turn.
    const std::string line_end = std::array{"\r\n", "\n", "\r", "\r\r\n"}[trial / kForms % 4];
    std::string bytes = prefix;
    for (const std::string& line : text) bytes += line + line_end;
    const Transect transect = DecodeAdcpFile(bytes);
    SCOPED_TRACE(bytes);
    SCOPED_TRACE(form);
    if (expected.End == TransectEnd::kComplete || expected.End == TransectEnd::kPointLimit) {
      ASSERT_EQ(transect.End, expected.End);
      ++read;
      const int points = std::min(Count(made.Ensembles), kMaxPoints);
      // This has to stop the test on failure, because the loop below indexes the decoded ensembles
      // up to `points`.
      ASSERT_EQ(Count(transect.Ensembles), points);
      EXPECT_EQ(transect.UnitsFlag, made.UnitsFlag);
      EXPECT_EQ(transect.Flow, 6);
      for (int index = 0; index < points; ++index) {
        const Ensemble& ensemble = transect.Ensembles[index];
        EXPECT_EQ(ensemble.Station, made.Ensembles[index].Station);
        EXPECT_FLOAT_EQ(ensemble.Depth, made.Ensembles[index].Depth);
        EXPECT_FLOAT_EQ(ensemble.Velocity, made.Ensembles[index].Velocity);
      }
      continue;
    }
    EXPECT_FALSE(transect.IsRead());
    EXPECT_THAT(transect.Ensembles, testing::IsEmpty());
    EXPECT_EQ(transect.Flow, 0);
    if (form == kLineLeftOut) continue;
    EXPECT_EQ(transect.End, expected.End);
    EXPECT_EQ(transect.FaultyLine, expected.Line);
    EXPECT_EQ(transect.BehindTheEnsembles, expected.Behind);
  }
  // Only the sound form adds to `read`, and it makes up 60 of the 600 trials.
  EXPECT_GT(read, 50);
}

TEST(AdcpSection, OnlyAStudyWithoutASurveyTakesOtherUnits) {
  const Transect metric = DecodeAdcpFile(AdcpText(1));
  // A section whose only point is blank does not count as a survey, so the study can still take
  // metric data; adding one BlankSection is enough to bind it to its own units.
  Study study{.Sections = {{.Points = {PointRecord{}}}}};
  EXPECT_TRUE(UnitsFit(study, metric));
  study.Sections.push_back(fielddata::BlankSection().Record);
  EXPECT_FALSE(UnitsFit(study, metric));
  study.Header.UnitsFlag = Units::kMetric;
  EXPECT_TRUE(UnitsFit(study, metric));
}

TEST(AdcpSection, TheFinishingPassFillsInOnlyWhatIsMissing) {
  // The given Szf of 99.5 differs from the bed at 99, so a pass that overwrote it would show. The
  // imported section has none and gets its lowest bed elevation, 1000 - 3 = 997.
  Study study{.Header = {.AttributeName2 = " COVER"},
              .Sections = {{.Points = {{0, 99}}, .Szf = 99.5, .EnergySlope = 0.01F},
                           SectionOfTransect(DecodeAdcpFile(AdcpText(2)), "A").Record}};
  FinishAdcpImport(study);
  EXPECT_EQ(study.Header.AttributeName1, "ATTRIBUTE 1 ");
  EXPECT_EQ(study.Header.AttributeName2, "COVER       ");
  EXPECT_EQ(study.Header.EndXs, 2);
  const auto filled_in = [&](int number) {
    const CrossSectionRecord& section = study.Section(number);
    return std::tuple(section.Szf, section.EnergySlope, section.CalSetCount, section.VelSet);
  };
  EXPECT_THAT(filled_in(1), FieldsAre(99.5, 0.01F, 0, 0));
  EXPECT_THAT(filled_in(2), FieldsAre(997, 0.0025F, 1, 1));
}

}  // namespace
}  // namespace vardune::import
