// VARDUNE has no program that converts units or merges files. Every text that would send the user
// to one says so in these words.
#pragma once

#include <string>
#include <string_view>

namespace vardune {

constexpr std::string_view kNoConversion =
    "No program of VARDUNE converts units or merges files. Choose the units when you start a "
    "study: a study, its curve library and its flow record keep one system of units, U.S. or "
    "metric, throughout.";

// Its first sentence, where one line has room for no more.
constexpr std::string_view kNoConversionInShort =
    kNoConversion.substr(0, kNoConversion.find('.') + 1);

// The box for TRAMBEL, a conversion program that is not part of VARDUNE, when there is none to
// start: the program, and the text above.
std::string NoConversionProgramText();

}  // namespace vardune
