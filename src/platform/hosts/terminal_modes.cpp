/*
 * Keeps the settings that the user's terminal had, to set them again or hand them to the next
 * program. For the hand-over they become a list of numbers, which the next program turns back into
 * settings. UserTerminalModes takes them from that list or else from the terminal, once, and the
 * other functions go through it.
 */
#include "platform/hosts/terminal_modes.h"

#include <termios.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <vector>

#include "platform/hosts/carry_over.h"

namespace vardune {
namespace {

constexpr char kModesVariable[] = "VARDUNE_TERMINAL_MODES";

// The flags, the line discipline, the control characters and the two speeds, in this order.
std::vector<int> NumbersOf(const termios& modes) {
  std::vector<int> numbers = {static_cast<int>(modes.c_iflag), static_cast<int>(modes.c_oflag),
                              static_cast<int>(modes.c_cflag), static_cast<int>(modes.c_lflag),
                              modes.c_line};
  for (const cc_t character : modes.c_cc) numbers.push_back(character);
  numbers.push_back(static_cast<int>(cfgetispeed(&modes)));
  numbers.push_back(static_cast<int>(cfgetospeed(&modes)));
  return numbers;
}

std::optional<termios> ModesOf(const std::vector<int>& numbers) {
  constexpr std::size_t kFlags = 5;
  // The list must have the order and length that NumbersOf gives it: with 32 control characters 39
  // numbers, the speeds at 37 and 38. Any other length, an empty list too, counts as nothing
  // carried over.
  if (numbers.size() != kFlags + NCCS + 2) return std::nullopt;
  termios modes{};
  modes.c_iflag = static_cast<tcflag_t>(numbers[0]);
  modes.c_oflag = static_cast<tcflag_t>(numbers[1]);
  modes.c_cflag = static_cast<tcflag_t>(numbers[2]);
  modes.c_lflag = static_cast<tcflag_t>(numbers[3]);
  modes.c_line = static_cast<cc_t>(numbers[4]);
  for (std::size_t index = 0; index < NCCS; ++index) {
    modes.c_cc[index] = static_cast<cc_t>(numbers[kFlags + index]);
  }
  cfsetispeed(&modes, static_cast<speed_t>(numbers[kFlags + NCCS]));
  cfsetospeed(&modes, static_cast<speed_t>(numbers[kFlags + NCCS + 1]));
  return modes;
}

}  // namespace

const termios& UserTerminalModes() {
  // Kept from the first call on, so that call must come before the program changes the terminal's
  // modes.
  static const termios modes = [] {
    if (const std::optional<termios> carried = ModesOf(TakeCarriedOver(kModesVariable))) {
      return *carried;
    }
    termios found{};
    tcgetattr(STDIN_FILENO, &found);
    return found;
  }();
  return modes;
}

// TCSADRAIN lets output already written go out under the old settings first.
void RestoreUserTerminalModes() { tcsetattr(STDIN_FILENO, TCSADRAIN, &UserTerminalModes()); }

void PassUserTerminalModesOn() { CarryOver(kModesVariable, NumbersOf(UserTerminalModes())); }

void ReleaseHeldTerminal() {
  if (std::getenv(kModesVariable) != nullptr) RestoreUserTerminalModes();
}

}  // namespace vardune
