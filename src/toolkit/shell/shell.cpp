/*
 * Carries a program from its start to its end: it sets up the display, the configuration and the
 * data path, then does the program's work under a trap. Trap turns exceptions into a Status, and
 * RunProgram acts on it: a failure at start-up ends the program, while a failure of `run` goes to
 * FatalErrorHandler, whose return means that `run` is called again. Because `run` begins from the
 * top each time, whatever must outlast an error has to live outside it.
 */
#include "toolkit/shell/shell.h"

#include <algorithm>
#include <array>
#include <new>
#include <stdexcept>

#include "platform/disk/files.h"
#include "platform/mouse.h"
#include "platform/process.h"
#include "platform/speaker.h"
#include "toolkit/lowlevel/console.h"
#include "toolkit/lowlevel/input.h"
#include "toolkit/shell/configuration.h"
#include "toolkit/shell/leaving.h"
#include "toolkit/text/numbers.h"
#include "toolkit/text/run_time_error.h"
#include "toolkit/ui/data_path.h"
#include "toolkit/ui/notice.h"
#include "toolkit/ui/screen.h"

namespace vardune {
namespace {

ScreenMode GraphicsModeOf(int display_code) {
  switch (display_code) {
    case 4:
      return ScreenMode::kEgaMono;
    case 5:
      return ScreenMode::kEgaColor;
    case 6:
    case 8:
    case 9:
      return ScreenMode::kVgaMono;
    case 7:
    case 11:
      return ScreenMode::kVgaColor;
    default:
      return ScreenMode::kText;
  }
}

// What was stored is lost, so the user is told what stands in its place.
void TellConfigReset(const Ui& ui, const SuiteConfig& config) {
  constexpr std::array<const char*, 3> kSchemes = {"plain", "colour", "gray"};
  const std::string text = "   " + std::string(kConfigFile) +
                           " cannot be read, and is written anew: data path " + config.DataPath +
                           ", " + (config.UnitsFlag == Units::kMetric ? "metric" : "U.S.") +
                           " units, the " + kSchemes.at(static_cast<std::size_t>(config.Scheme)) +
                           " colour scheme. Hit any key...";
  ShowNotice(ui, {text, 9, 64, Tone{400, 2}});
}

SuiteConfig StartUp(Ui& ui) {
  // The disk tells of a memory of aliases that it could not use before it gives any alias there.
  SetDiskNoticeHandler([&ui](const std::string& text) {
    // The handler keeps a reference to `ui`, which must live for as long as the handler can be
    // called.
    ShowNotice(ui, {"   " + text + " Hit any key...", 8, 60, {300, 2}});
  });
  ui.GraphicsScreenMode = GraphicsModeOf(DetectDisplay());
  // Noted before ReadConfig, but told only after the scheme is set and the screen reset, so that
  // the notice appears in the scheme it names.
  const bool damaged = LoadConfig().Error() == ErrorCode::kDamagedFile;
  SuiteConfig config = ReadConfig(ui);
  ui.Scheme = config.Scheme;
  ui.MousePresent = MouseReset();
  ResetTextScreen(ui);
  if (damaged) TellConfigReset(ui, config);
  // The units and the scheme stay, with the working directory in place of the path.
  if (!AdoptDataPath(ui, config.DataPath)) {
    config.DataPath = ui.DataPath;
    // A failed save is passed over, since `config` and `ui` already agree on the path for this
    // run.
    static_cast<void>(SaveConfig(config));
  }
  return config;
}

// The order of the handlers matters: std::out_of_range derives from std::logic_error, and after it
// would not be reached, so that a bad subscript would count as an illegal function. Exceptions of
// other types are not caught here.
Status Trap(const std::function<void()>& work) {
  try {
    work();
    return {};
  } catch (const RunTimeError& error) {
    return error.Code;
  } catch (const std::bad_alloc&) {
    return ErrorCode::kOutOfMemory;
  } catch (const std::out_of_range&) {
    return ErrorCode::kSubscriptOutOfRange;
  } catch (const std::logic_error&) {
    return ErrorCode::kIllegalFunction;
  }
}

[[noreturn]] void LoadFailureHandler(const ProgramTexts& texts) {
  RestorePlainScreen();
  ConsoleLine(texts.Name + " is unable to load.");
  ConsoleLine(texts.Needs);
  ConsoleLine();
  EndProgram();
}

// Returns only when the user wants to go on.
void FatalErrorHandler(Ui& ui, const ProgramTexts& texts, ErrorCode error) {
  ResetTextScreen(ui);
  SetConsoleColor(kWhite);
  ConsoleLine();
  ConsoleLine(texts.Errors.Heading + SpacedNumber(static_cast<int>(error)) + " ");
  SpeakerTone(400, 4);
  const std::string class_line = ErrorClassLine(texts.Errors, error);
  if (!class_line.empty()) ConsoleLine(class_line);
  if (texts.Errors.TellProgrammer) {
    ConsoleLine("This is not supposed to happen, so tell the programmer! ");
  }
  ConsoleLine(texts.Errors.Prompt);
  if (ReadKeyCode() != key::kEsc) return;
  // The hand-off files go only on the way to DOS. When the user goes on they stay, because `run`
  // may load its study from them again.
  RemoveHandoffs(texts.Handoffs);
  RestorePlainScreen();
  EndProgram();
}

void SwitchInsertOn() {
  // The present state is read first, so that the other lock keys are written back as they were.
  LockKeys locks = GetLockKeys();
  locks.Insert = true;
  SetLockKeys(locks);
}

}  // namespace

std::string ErrorClassLine(const ErrorTexts& texts, ErrorCode error) {
  const std::pair<std::vector<int>, std::string_view> classes[] = {
      {{53, 64, 75, 76}, "FILE NOT FOUND or BAD PATH "},
      {{5, 6, 11}, texts.Arithmetic},
      {{7}, "OUT OF MEMORY "},
      {{9}, "SUBSCRIPT OUT OF RANGE "},
      {{14}, texts.StringSpace},
      {{24, 25, 27, 57, 68}, "DEVICE ERROR (printer?) "},
      {{52, 54, 55, 62}, "FILE ERROR "},
      {{61, 70, 71}, "DISK FULL, NOT READY, or WRITE-PROTECTED "},
      {{17, 19, 20}, texts.TrapFailure},
      {{63}, texts.BadRecord},
  };
  for (const auto& [numbers, line] : classes) {
    // A class with an empty text is passed over. With TrapFailure empty, error 19 matches no other
    // row and ends at Unknown.
    if (!line.empty() && std::ranges::count(numbers, static_cast<int>(error)) > 0) {
      return std::string(line);
    }
  }
  return texts.Unknown;
}

void RunProgram(Ui& ui, const ProgramTexts& texts,
                const std::function<void(const SuiteConfig&)>& start_up,
                const std::function<void()>& run) {
  ui.Owner = texts.Owner;
  SwitchInsertOn();
  // StartUp runs as the argument, inside the trap, so its errors and those of `start_up` are
  // handled alike.
  if (!Trap([&] { start_up(StartUp(ui)); })) LoadFailureHandler(texts);
  for (Status outcome = Trap(run); !outcome; outcome = Trap(run)) {
    FatalErrorHandler(ui, texts, outcome.Error());
    ResetTextScreen(ui);
    // The failed run may have left Insert switched off.
    SwitchInsertOn();
  }
  RestorePlainScreen();
  EndProgram();
}

}  // namespace vardune
