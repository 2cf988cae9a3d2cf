/*
 * Pins down how numbers become text and text becomes numbers, mostly in tables of input and
 * expected result. The readers differ in strictness: LeadingNumber takes what it can and gives 0
 * for the rest, while ParseNumber and ParseTypedNumber refuse a text that is not a number as a
 * whole. The writers differ in how they use a mask's positions and in where they put the % that
 * marks a number too wide for it.
 */
#include "toolkit/text/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "toolkit/text/masks.h"

namespace vardune {
namespace {

struct MaskCase {
  float Value;
  const char* Mask;
  const char* Expected;
};

// The blank in front is the place of the sign. A number that seven digits cannot hold goes to an
// exponent: .0025 stays as it is, but .01234567 would need eight places. A double has D in its
// exponent where a float has E.
TEST(NumberText, HasSevenDigitsAndNoLeadingZero) {
  const std::pair<float, const char*> cases[] = {{0, " 0"},
                                                 {0.5F, " .5"},
                                                 {-12.25F, "-12.25"},
                                                 {100, " 100"},
                                                 {1.0F / 3, " .3333333"},
                                                 {9999999, " 9999999"},
                                                 {1.5e8F, " 1.5E+08"},
                                                 {0.0025F, " .0025"},
                                                 {0.01234567F, " 1.234567E-02"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(NumberText(value), text);
  EXPECT_EQ(NumberText(1e20), " 1D+20");
  EXPECT_EQ(SpacedNumber(7), " 7 ");
}

// Blanks inside a number are skipped, so "1 000" is 1000, and an exponent letter without digits is
// dropped, so "3e" is 3. A number too large for a float is cut to a finite one by LeadingNumber
// and refused by LeadingNumberIfSingle, although both return more digits than a float has.
TEST(Parsing, LeadingNumberStopsAtTheFirstStrangerAndParseNumberRefusesIt) {
  const std::pair<const char*, double> cases[] = {
      {" 12.5ft", 12.5}, {"1 000", 1000}, {"-.5", -0.5}, {"2D2", 200}, {"3e", 3},
      {"nan", 0},        {"0x10", 0},     {"-", 0},      {"", 0},      {" %.50", 0}};
  for (const auto& [text, value] : cases) EXPECT_EQ(LeadingNumber(text), value) << text;
  EXPECT_TRUE(std::isfinite(static_cast<float>(LeadingNumber("1e999"))));
  EXPECT_EQ(LeadingNumberIfSingle("-3.4E38x"), -3.4E38);
  for (const char* text : {"1e999", "-1e39", "3.5D38"}) {
    EXPECT_FALSE(LeadingNumberIfSingle(text)) << text;
  }
  EXPECT_EQ(ParseNumber(" +4.5e1 "), 45);
  for (const char* text : {"", "4x", "1 2", ".", "1e39"}) EXPECT_FALSE(ParseNumber(text)) << text;
}

// Commas are taken only where the first group has one to three digits, does not start with 0, and
// each later one has exactly three. Without commas leading zeros do no harm: "007" is 7, but
// "0,500" is refused, as it may be meant as a decimal comma.
TEST(Parsing, ATypedNumberIsWholeAndItsCommasGroupThousands) {
  const std::pair<const char*, double> taken[] = {
      {"12", 12},          {" -3.5 ", -3.5},   {"1,234", 1234}, {"12,345,678", 12345678},
      {"1,234.5", 1234.5}, {"-1,000", -1000},  {"007", 7},      {"+5", 5},
      {"12.", 12},         {"1.5e-3", 0.0015}, {"1e5", 1e5},    {"1,000.5", 1000.5}};
  for (const auto& [text, value] : taken) EXPECT_EQ(ParseTypedNumber(text), value) << text;
  for (const char* text :
       {"12,5",  "1,5",    "1,23",   "1.234,5", ",123", "1,2345", "1,,234",   "7x8",
        "3-4",   "--5",    "1.2.3",  "",        "-",    "1e39",   "1234,567", "12345,678",
        "0,500", "-0,250", "00,125", "1 000",   "1 2",  "12 .5"}) {
    EXPECT_FALSE(ParseTypedNumber(text)) << text;
  }
  // Every grouping of a number's digits by threes gives the number back; any other does not.
  for (const long number : {1L, 12L, 999L, 1000L, 65536L, 1234567L, 987654321L}) {
    std::string digits = std::to_string(number);
    // Going from the right keeps the places still to come valid: 1234567 gets its commas at 4 and
    // then at 1.
    for (int place = static_cast<int>(digits.size()) - 3; place > 0; place -= 3) {
      digits.insert(static_cast<std::size_t>(place), 1, ',');
    }
    EXPECT_EQ(ParseTypedNumber(digits), static_cast<double>(number)) << digits;
    const std::string plain = std::to_string(number);
    for (std::size_t at = 1; at < plain.size(); ++at) {
      std::string moved = plain;
      moved.insert(at, 1, ',');
      // A comma with a multiple of three digits behind it is left out, since it may be right:
      // "1,000" is, while "10,00" has two behind it and must be refused.
      if ((moved.size() - at - 1) % 3 != 0) {
        EXPECT_FALSE(ParseTypedNumber(moved)) << moved;
      }
    }
  }
}

// NearestInt takes a half to the even neighbour and stops at the largest int; RoundToDecimals
// takes it away from zero.
TEST(Rounding, FollowsEachRule) {
  EXPECT_EQ(NearestInt(2.5), 2);
  EXPECT_EQ(NearestInt(3.5), 4);
  EXPECT_EQ(NearestInt(1e30), std::numeric_limits<int>::max());
  EXPECT_EQ(RoundSignificant(1234.567F, 3), 1230);
  EXPECT_EQ(RoundTo2Decimals(1.005F), 1.01F);  // The float lies just below 1.005; its text decides.
  EXPECT_EQ(RoundToDecimals(-2.25F, 0), -2.3F);
}

TEST(FormatWithMask, KeepsItsLeftmostPositionFree) {
  const MaskCase cases[] = {{3.14159F, "##.##", " 3.14"},
                            {-2.5F, "###.#", " -2.5"},
                            {2.5F, "####", "   3"},
                            {9.996F, "###.##", " 10.00"},
                            {0.005F, "##.##", " 0.01"},
                            {1e-9F, "##.##", " 0.00"},
                            {12.5F, "##.##", " %.50"},
                            {-0.5F, "##.####", " %.5000"},
                            {99999.5F, "#####", " %000"},
                            {1234567, "###,######", " 1,234,567"},
                            {12.5F, "**####.##", "****12.50"},
                            {5, "+$$###", "   +$5"},
                            {7, "#", " "},
                            {0, "#", " "},
                            {-3, "#", " "},
                            {42, "##", " %"}};
  for (const auto& each : cases) EXPECT_EQ(FormatWithMask(each.Value, each.Mask), each.Expected);
  EXPECT_EQ(FormatWithMask("7", "#"), " ");
}

TEST(FormatField, UsesTheLeftmostPosition) {
  const MaskCase cases[] = {{100, "###.###", "100.000"},
                            {7, "#", "7"},
                            {12, "#", "%"},
                            {1000, "###.#", " %0.0"},
                            {std::numeric_limits<float>::infinity(), "###", "%%%"}};
  for (const auto& each : cases) EXPECT_EQ(FormatField(each.Value, each.Mask), each.Expected);
  // The rounded value decides: 999.96 becomes 1000.0, one digit more than the mask has.
  EXPECT_FALSE(FitsField(999.96F, "###.#"));
}

// A text field is as wide as its two backslashes and what is between them, here 5, so RIFFLE loses
// its last letter. With values left over the picture starts again, and with too few it stops at
// the first field without one. A number too wide is written in full behind a %, unlike in
// FormatField.
TEST(FormatPicture, FillsNumberAndTextFields) {
  EXPECT_EQ(FormatPicture("XS ### \\   \\ ##.## ft", {100, "RIFFLE", 2.345F}),
            "XS 100 RIFFL  2.35 ft");
  EXPECT_EQ(FormatPicture("#.## ", {-0.5F, -0.001F, 12.0F}), "-.50 0.00 %12.00 ");
  EXPECT_EQ(FormatPicture("Pt. ## of ##", {3}), "Pt.  3 of ");
}

}  // namespace
}  // namespace vardune
