// SDL, loaded when a window opens. Linked in, it would bring some fifty libraries to the start of
// every program, whichever its host.
#pragma once

#include <SDL.h>
#include <dlfcn.h>

namespace vardune {

// The argument is a name, pasted into other names and declared as one: parentheses cannot go there.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define VARDUNE_SDL_FUNCTION(name) \
  decltype(&SDL_##name) name = reinterpret_cast<decltype(&SDL_##name)>(Find("SDL_" #name))
// NOLINTEND(bugprone-macro-parentheses)

class SdlLibrary {
  void* handle_ = dlopen("libSDL2-2.0.so.0", RTLD_LAZY);
  void* Find(const char* name) const { return handle_ == nullptr ? nullptr : dlsym(handle_, name); }

 public:
  bool IsLoaded() const { return handle_ != nullptr; }

  VARDUNE_SDL_FUNCTION(CloseAudioDevice);
  VARDUNE_SDL_FUNCTION(ConvertPixels);
  VARDUNE_SDL_FUNCTION(CreateWindow);
  VARDUNE_SDL_FUNCTION(GetCurrentVideoDriver);
  VARDUNE_SDL_FUNCTION(GetDisplayUsableBounds);
  VARDUNE_SDL_FUNCTION(GetWindowFlags);
  VARDUNE_SDL_FUNCTION(GetWindowPosition);
  VARDUNE_SDL_FUNCTION(GetWindowSize);
  VARDUNE_SDL_FUNCTION(GetWindowSurface);
  VARDUNE_SDL_FUNCTION(InitSubSystem);
  VARDUNE_SDL_FUNCTION(OpenAudioDevice);
  VARDUNE_SDL_FUNCTION(PauseAudioDevice);
  VARDUNE_SDL_FUNCTION(PollEvent);
  VARDUNE_SDL_FUNCTION(QueueAudio);
  VARDUNE_SDL_FUNCTION(Quit);
  VARDUNE_SDL_FUNCTION(SetHint);
  VARDUNE_SDL_FUNCTION(SetWindowMinimumSize);
  VARDUNE_SDL_FUNCTION(UpdateWindowSurface);
  VARDUNE_SDL_FUNCTION(WaitEventTimeout);
  VARDUNE_SDL_FUNCTION(WarpMouseInWindow);
};

#undef VARDUNE_SDL_FUNCTION

}  // namespace vardune
