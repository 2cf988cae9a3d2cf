/*
 * Checks that bytes from a terminal turn into key codes and that the reader removes from the
 * buffer what it has used. One test gives whole inputs as after a pause, the other a byte at a
 * time, where an unfinished sequence has to stay in the buffer.
 */
#include "platform/hosts/terminal_input.h"

#include <gtest/gtest.h>

namespace vardune {
namespace {

std::vector<KeyCode> TakeKeys(std::string& bytes, bool paused) {
  std::vector<KeyCode> keys;
  for (const Input& input : TakeTerminalInput(bytes, paused)) keys.push_back(input.Key);
  return keys;
}

TEST(TerminalInput, ReadsTheDialectsOfTerminals) {
  const std::pair<std::string, std::vector<KeyCode>> cases[] = {
      {"a\x7F\r\né€", {'a', key::kBackspace, key::kEnter, key::kCtrlEnter, 130}},
      {"\033", {key::kEsc}},
      {"\033\033\r", {key::kEsc, key::kEsc, key::kEnter}},
      {"\033x\033O", {key::Alt('X'), key::Alt('O')}},
      {"\033[A\033OA\033[1;5D\033[Z", {key::kUp, key::kUp, key::kCtrlLeft, key::kShiftTab}},
      {"\033OP\033[11~\033[[A", {key::kF1, key::kF1, key::kF1}},
      {"\033[13;5u\033[27;5;13~", {key::kCtrlEnter, key::kCtrlEnter}},
      {"\033[27;3;102~\033[27;2;33~\033[99;5u", {key::Alt('F'), '!', key::Ctrl('C')}},
      {"\033[99~z\033[<64;1;1M\033[1;", {'z'}},
  };
  // The cases are const and the reader consumes its buffer, so each case is copied.
  for (auto [bytes, keys] : cases) {
    SCOPED_TRACE(testing::PrintToString(bytes));
    EXPECT_EQ(TakeKeys(bytes, true), keys);
    // After a pause even an unfinished sequence, as in the last case, is dropped and not kept.
    EXPECT_EQ(bytes, "");
  }
}

TEST(TerminalInput, WaitsForTheRestOfASequence) {
  std::string bytes;
  std::vector<KeyCode> keys;
  for (const char next : std::string("\033[3;5~é")) {
    bytes += next;
    for (const KeyCode code : TakeKeys(bytes, false)) keys.push_back(code);
  }
  EXPECT_EQ(keys, (std::vector{key::kCtrlDel, 130}));
}

}  // namespace
}  // namespace vardune
