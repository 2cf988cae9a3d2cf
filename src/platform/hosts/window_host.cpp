#include "platform/hosts/window_host.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "platform/hosts/carry_over.h"
#include "platform/hosts/live_host.h"
#include "platform/hosts/sdl_library.h"
#include "platform/hosts/window_keys.h"
#include "platform/hosts/window_picture.h"
#include "platform/rendering.h"

namespace vardune {
namespace {

// Left, top, width, height, and whether the window is maximized.
constexpr char kPlaceVariable[] = "VARDUNE_CARRIED_WINDOW";
constexpr int kSmallestWidth = 640;
constexpr int kSmallestHeight = 480;
constexpr Duration kBlinkPhase{400};

bool HasBlinkingText(const Display& display) {
  const auto blinks = [](ScreenCell cell) {
    return cell.Color & kBlinkBit && cell.Character != ' ';
  };
  return display.Blinking && std::ranges::any_of(display.Cells, blinks);
}

// The question before closing, as a box over whatever is shown.
Image WithClosingQuestion(const Display& display) {
  constexpr Attribute kWhiteOnRed = 0x4F;
  constexpr std::string_view kLines[] = {
      "                                                         ",
      "  Changes that have not been saved will be lost.         ",
      "  Do you really want to close VARDUNE?  <Y>es or <N>o?   ",
      "                                                         ",
  };
  Display question = display;
  if (display.Mode != ScreenMode::kText) question = {};
  question.TextCursor = {};
  question.Palette[BackgroundOf(kWhiteOnRed, true)] = EgaColor(4);
  question.Palette[ForegroundOf(kWhiteOnRed)] = EgaColor(63);
  int row = 10;
  for (const std::string_view line : kLines) {
    std::size_t cell = row++ * kScreenColumns + (kScreenColumns - line.size()) / 2;
    for (const char character : line) question.Cells[cell++] = {character, kWhiteOnRed};
  }
  return RenderDisplay(question);
}

std::vector<std::int16_t> SquareWave(Tone tone, int samples_per_second) {
  constexpr std::int16_t kLoudness = 2500;
  std::vector<std::int16_t> wave((tone.Ticks * kClockTick).count() * samples_per_second / 1000);
  for (std::size_t sample = 0; sample < wave.size(); ++sample) {
    wave[sample] = sample * tone.Frequency * 2 / samples_per_second % 2 ? kLoudness : -kLoudness;
  }
  return wave;
}

// SDL wakes a waiting program by a message to its window over a second connection to the X
// server, which may take that message only after the window has gone. Xlib's answer to such an
// error is to end the process with status 1, which would fail a hand-over or a confirmed closing;
// while SDL closes, errors are ignored.
void QuitIgnoringLateErrors(const SdlLibrary& sdl) {
  using ErrorHandler = int (*)(void* server, void* error);
  using SetErrorHandler = ErrorHandler (*)(ErrorHandler);
  void* const xlib = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
  const auto set_handler = xlib == nullptr
                               ? nullptr
                               : reinterpret_cast<SetErrorHandler>(dlsym(xlib, "XSetErrorHandler"));
  const ErrorHandler previous =
      set_handler == nullptr ? nullptr : set_handler([](void*, void*) { return 0; });
  sdl.Quit();
  if (set_handler != nullptr) set_handler(previous);
  if (xlib != nullptr) dlclose(xlib);
}

class WindowHost : public LiveHost {
 public:
  ~WindowHost() override {
    if (sdl_.IsLoaded()) QuitIgnoringLateErrors(sdl_);
  }

  bool Open();
  void MovePointer(int x, int y) override;
  void BeforeHandOver(std::string_view executable) override;
  void BeforeEnd() override;

 private:
  void Show(const Display& display) override;
  void Gather(std::optional<Duration> limit) override;
  void Sound(Tone tone) override;
  void WhileIdle() override;

  std::vector<int> FirstPlace() const;
  PixelArea Area() const;
  void Paint(const Image& image);
  void Handle(const SDL_Event& event);
  void HandleMouse(int x, int y);
  bool UserConfirmsClosing();

  SdlLibrary sdl_;
  SDL_Window* window_ = nullptr;
  WindowKeys keys_;
  int buttons_ = 0;
  bool lit_ = true;
  bool close_requested_ = false;
  bool can_sound_ = true;
  SDL_AudioDeviceID speaker_ = 0;
};

bool WindowHost::Open() {
  if (!sdl_.IsLoaded()) return false;
  sdl_.SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  sdl_.SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  sdl_.SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  sdl_.SetHint(SDL_HINT_VIDEODRIVER, "x11,wayland");  // Never one that shows nothing.
  if (sdl_.InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
  if (std::string_view(sdl_.GetCurrentVideoDriver()) == "x11") {
    sdl_.SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");  // OpenGL would only slow the start.
  }
  std::vector<int> place = TakeCarriedOver(kPlaceVariable);
  if (place.size() != 5) place = FirstPlace();
  window_ = sdl_.CreateWindow("VARDUNE", place[0], place[1], place[2], place[3],
                              SDL_WINDOW_RESIZABLE | (place[4] ? SDL_WINDOW_MAXIMIZED : 0));
  if (window_ == nullptr) return false;
  sdl_.SetWindowMinimumSize(window_, kSmallestWidth, kSmallestHeight);
  return true;
}

// Centred, at twice the picture's size or as near to that as the desktop allows.
std::vector<int> WindowHost::FirstPlace() const {
  constexpr int kRoomForFrame = 40;
  SDL_Rect desktop{};
  sdl_.GetDisplayUsableBounds(0, &desktop);
  const int fitting_halves =
      std::min(2 * desktop.w / kSmallestWidth, 2 * (desktop.h - kRoomForFrame) / kSmallestHeight);
  const int halves = std::clamp(fitting_halves, 2, 4);
  return {SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kSmallestWidth * halves / 2,
          kSmallestHeight * halves / 2, false};
}

PixelArea WindowHost::Area() const {
  int width = 0;
  int height = 0;
  sdl_.GetWindowSize(window_, &width, &height);
  return ScreenArea(width, height);
}

void WindowHost::MovePointer(int x, int y) {
  const PixelArea area = Area();
  sdl_.WarpMouseInWindow(window_, area.Left + (2 * x + 1) * area.Width / (2 * kPictureWidth),
                         area.Top + (2 * y + 1) * area.Height / (2 * MouseRows()));
}

void WindowHost::BeforeHandOver(std::string_view executable) {
  LiveHost::BeforeHandOver(executable);
  std::vector<int> place(5);
  sdl_.GetWindowPosition(window_, place.data(), &place[1]);
  sdl_.GetWindowSize(window_, &place[2], &place[3]);
  place[4] = (sdl_.GetWindowFlags(window_) & SDL_WINDOW_MAXIMIZED) != 0;
  CarryOver(kPlaceVariable, place);
}

// Without a terminal to keep the last text, the window stays long enough to read it.
void WindowHost::BeforeEnd() {
  constexpr int kReadingTicks = 27;
  if (!isatty(STDOUT_FILENO)) Play({0, kReadingTicks});
}

void WindowHost::Show(const Display& display) {
  Paint(RenderDisplay(display, lit_ || !HasBlinkingText(display)));
}

void WindowHost::Paint(const Image& image) {
  SDL_Surface* surface = sdl_.GetWindowSurface(window_);
  if (surface == nullptr) return;
  const std::vector<std::uint32_t> pixels =
      FillWindow(image, EgaColor(TheDisplay().BorderColor), surface->w, surface->h);
  sdl_.ConvertPixels(surface->w, surface->h, SDL_PIXELFORMAT_RGB888, pixels.data(),
                     surface->w * sizeof pixels[0], surface->format->format, surface->pixels,
                     surface->pitch);
  sdl_.UpdateWindowSurface(window_);
}

// The cursor does not blink, so only blinking text ever wakes an idle program.
void WindowHost::Gather(std::optional<Duration> limit) {
  if (HasBlinkingText(TheDisplay())) limit = std::min(limit.value_or(kBlinkPhase), kBlinkPhase);
  SDL_Event event;
  bool has_event = sdl_.WaitEventTimeout(&event, limit ? static_cast<int>(limit->count()) : -1);
  for (; has_event; has_event = sdl_.PollEvent(&event)) Handle(event);
  const bool lit = std::chrono::steady_clock::now().time_since_epoch() / kBlinkPhase % 2 == 0;
  if (lit != lit_ && HasBlinkingText(TheDisplay())) Invalidate();
  lit_ = lit;
}

void WindowHost::Handle(const SDL_Event& event) {
  for (const KeyCode code : keys_.Translate(event)) QueueKey(code);
  switch (event.type) {
    case SDL_QUIT:
      close_requested_ = true;
      break;
    case SDL_WINDOWEVENT:
      Invalidate();
      break;
    case SDL_MOUSEMOTION:
      HandleMouse(event.motion.x, event.motion.y);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const int button = event.button.button == SDL_BUTTON_LEFT    ? kLeftButton
                         : event.button.button == SDL_BUTTON_RIGHT ? kRightButton
                                                                   : kMiddleButton;
      buttons_ = event.type == SDL_MOUSEBUTTONDOWN ? buttons_ | button : buttons_ & ~button;
      HandleMouse(event.button.x, event.button.y);
      break;
    }
  }
}

void WindowHost::HandleMouse(int x, int y) {
  const PixelArea area = Area();
  QueueMouse(
      MouseAt((x - area.Left + 0.5) / area.Width, (y - area.Top + 0.5) / area.Height, buttons_));
}

// The device is open only for the tone: an open one keeps a thread busy with silence.
void WindowHost::Sound(Tone tone) {
  if (speaker_ != 0) sdl_.CloseAudioDevice(speaker_);
  speaker_ = 0;
  if (tone.Frequency == 0 || !can_sound_) return;
  const SDL_AudioSpec format{.freq = 44100, .format = AUDIO_S16SYS, .channels = 1, .samples = 512};
  if (sdl_.InitSubSystem(SDL_INIT_AUDIO) == 0) {
    speaker_ = sdl_.OpenAudioDevice(nullptr, false, &format, nullptr, 0);
  }
  can_sound_ = speaker_ != 0;
  if (!can_sound_) return;
  const std::vector<std::int16_t> wave = SquareWave(tone, format.freq);
  sdl_.QueueAudio(speaker_, wave.data(), wave.size() * sizeof wave[0]);
  sdl_.PauseAudioDevice(speaker_, false);
}

void WindowHost::WhileIdle() {
  if (!close_requested_) return;
  if (UserConfirmsClosing()) {
    // The window and the library are closed before the process ends, as at any other end, and
    // not among the last destructors of the process, when the library may be half gone.
    SetHost(nullptr);  // This object ends here, and nothing of it is used after.
    std::exit(EXIT_SUCCESS);
  }
  close_requested_ = false;
  Invalidate();
}

bool WindowHost::UserConfirmsClosing() {
  const Image question = WithClosingQuestion(TheDisplay());
  Paint(question);
  for (SDL_Event event; sdl_.WaitEventTimeout(&event, -1);) {
    if (event.type == SDL_WINDOWEVENT) Paint(question);
    // A click answers nothing here and stays with the question, but a button that is let go is
    // let go for the program too, or a drag would go on after the question with no button held.
    if (event.type == SDL_MOUSEBUTTONUP || event.type == SDL_MOUSEMOTION) Handle(event);
    for (const KeyCode code : keys_.Translate(event)) {
      if (key::Upper(code) == 'Y') return true;
      if (key::Upper(code) == 'N' || code == key::kEsc) return false;
    }
  }
  return false;
}

}  // namespace

std::unique_ptr<Host> OpenWindowHost() {
  auto host = std::make_unique<WindowHost>();
  return host->Open() ? std::move(host) : nullptr;
}

}  // namespace vardune
