// Key codes from a window's keyboard events.
#pragma once

#include <SDL.h>

#include <vector>

#include "platform/keys.h"

namespace vardune {

// Commands come from the key itself; characters come from the text that follows it, so that every
// keyboard layout types what its keys show.
class WindowKeys {
 public:
  std::vector<KeyCode> Translate(const SDL_Event& event);

 private:
  SDL_Keysym pressed_{};
};

}  // namespace vardune
