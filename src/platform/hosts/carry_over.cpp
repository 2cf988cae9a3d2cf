/*
 * Passes a list of integers on through an environment variable as text and reads it back once, so
 * {3, 7} travels as "3 7 ".
 */
#include "platform/hosts/carry_over.h"

#include <cstdlib>
#include <iterator>
#include <sstream>
#include <string>

namespace vardune {

void CarryOver(const char* variable, const std::vector<int>& numbers) {
  std::string text;
  for (const int number : numbers) text += std::to_string(number) + " ";
  setenv(variable, text.c_str(), 1);
}

std::vector<int> TakeCarriedOver(const char* variable) {
  const char* text = std::getenv(variable);
  if (text == nullptr) return {};
  std::istringstream numbers(text);
  // Removed only once the stream holds its own copy, for unsetenv may invalidate the pointer from
  // getenv.
  unsetenv(variable);
  return {std::istream_iterator<int>(numbers), {}};
}

}  // namespace vardune
