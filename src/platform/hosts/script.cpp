/*
 * Reads a script line by line into one flat list of steps. The first word of a line chooses its
 * parser, and one line may give several steps. An empty result is the shared sign of a bad line,
 * which ParseScript turns into a kBadLine step. Each step keeps its line number for later reports.
 */
#include "platform/hosts/script.h"

#include <algorithm>
#include <sstream>

#include "platform/code_page.h"
#include "platform/display.h"
#include "platform/hosts/key_names.h"

namespace vardune {
namespace {

// Each of these gives no steps for a bad argument.
using Steps = std::vector<ScriptStep>;

Steps ParseKeys(StepKind kind, const std::string& names) {
  Steps steps;
  std::istringstream words(names);
  for (std::string name; words >> name;) {
    const KeyCode code = KeyNamed(name);
    // One unknown name discards the whole line, including the keys already read, so a bad line
    // never gives half its input.
    if (code == key::kNone) return {};
    steps.push_back({kind, {code}});
  }
  return steps;
}

Steps ParseTyping(const std::string& text) {
  Steps steps;
  for (const char character : FromUtf8(text).value_or("")) {
    // Blanks are typed as well: "a b" gives three steps.
    steps.push_back({StepKind::kInput, {CharacterKey(character)}});
  }
  return steps;
}

Steps ParseMouse(const std::string& numbers) {
  std::istringstream words(numbers);
  MouseState mouse;
  std::string surplus;
  // Exactly three numbers are accepted. In "320 200 1 5" the 5 lands in surplus and spoils the
  // line, as does a missing number.
  if (!(words >> mouse.X >> mouse.Y >> mouse.Buttons) || words >> surplus) return {};
  // Refuses any bit beyond the three buttons, and with it negative numbers.
  if (mouse.Buttons & ~(kLeftButton | kRightButton | kMiddleButton)) return {};
  return {{StepKind::kInput, {.Mouse = mouse}}};
}

Steps ParsePointer(const std::string& numbers) {
  std::istringstream words(numbers);
  MouseCell cell;
  std::string surplus;
  if (!(words >> cell.Width >> cell.Height) || words >> surplus) return {};
  if (!(cell.Width >= 1 && cell.Width <= kPictureWidth && cell.Height >= 1 &&
        cell.Height <= kPictureWidth)) {
    return {};
  }
  return {{.Kind = StepKind::kPointer, .Cell = cell}};
}

Steps ParseCommand(const std::string& line) {
  const std::size_t blank = line.find_first_of(" \t");
  // Every command needs an argument. Only the one blank after the command is cut, so further
  // blanks belong to the argument and count in the text of an `expect`.
  if (blank == std::string::npos || blank + 1 == line.size()) return {};
  const std::string command = line.substr(0, blank);
  const std::string argument = line.substr(blank + 1);
  if (command == "key") return ParseKeys(StepKind::kInput, argument);
  if (command == "ahead") return ParseKeys(StepKind::kAhead, argument);
  if (command == "type") return ParseTyping(argument);
  if (command == "mouse") return ParseMouse(argument);
  if (command == "pointer") return ParsePointer(argument);
  if (command == "expect") return {{StepKind::kExpect, {}, argument}};
  if (command == "screen") return {{StepKind::kScreen, {}, argument}};
  if (command == "picture") return {{StepKind::kPicture, {}, argument}};
  return {};
}

}  // namespace

std::vector<ScriptStep> ParseScript(std::string_view script) {
  Steps all;
  std::istringstream lines{std::string(script)};
  int number = 0;
  for (std::string line; std::getline(lines, line);) {
    // Counted before blank lines and comments are skipped, so the number is the line's place in
    // the script.
    ++number;
    if (line.ends_with('\r')) line.pop_back();
    // On a line of blanks the search gives npos, and erase then empties the whole line.
    line.erase(0, line.find_first_not_of(" \t"));
    if (line.empty() || line.starts_with('#')) continue;
    Steps steps = ParseCommand(line);
    if (steps.empty()) steps = {{StepKind::kBadLine, {}, line}};
    for (ScriptStep& step : steps) {
      step.Line = number;
      all.push_back(std::move(step));
    }
  }
  return all;
}

}  // namespace vardune
