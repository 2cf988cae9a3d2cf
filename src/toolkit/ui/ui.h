// What every screen of a program needs to know; the first argument of nearly all of the toolkit.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/display.h"
#include "platform/keys.h"
#include "toolkit/data/config_file.h"
#include "toolkit/data/data_set.h"

namespace vardune {

enum class Program {
  kTrambel,
  kTanbrik,
  kMorlex,
  kSolvigan,
  kPeldor,
  kQuental,
  kVdkwsp,
  kVdkreg,
  kVdkmsq,
  kVdkplt,
  kVdkhbg,
  kVdkzep,
  kDrello,
  kDop2vdk,
  kVdk3d,
  kVdkfxs,
};

// Screens draw with roles, never with literal colours, so that one setting recolours the suite.
struct ColorRoles {
  Attribute BoxFrameColor = 0;
  Attribute BoxTextColor = 0;
  Attribute InfoFrameColor = 0;
  Attribute InfoTextColor = 0;
  Attribute LauncherBarColor = 0;
  Attribute TitleColor = 0;
  Attribute ListFrameColor = 0;
  Attribute AccentColor1 = 0;
  Attribute AccentColor2 = 0;
  Attribute FieldColor = 0;
  Attribute ShadowColor = 0;
  Attribute AccentColor3 = 0;
  Attribute AccentColor4 = 0;
  Attribute AccentColor5 = 0;
  Attribute StatusLineColor = 0;
  Attribute PickerTitleColor = 0;
  Attribute ProgressLineColor = 0;
  Attribute SpareColor = 0;
  Attribute ListRowColor = 0;
  Attribute ListWindowColor = 0;
};

struct Ui {
  Program Owner = Program::kTanbrik;  // Picks the toolkit's wording, widths and tones.
  ColorScheme Scheme = ColorScheme::kColor;
  ColorRoles Colors;
  ScreenMode GraphicsScreenMode = ScreenMode::kText;  // kText: this display has no graphics.
  bool MousePresent = false;
  KeyCode EnterDirection = key::kRight;  // What Enter does in a worksheet: kRight or kDown.
  std::string DataPath;                  // With its trailing backslash.
  // The program's study, if it has one: no report or export may replace any of its files.
  const CommonDataSet* LoadedStudy = nullptr;
  // The other files that the program holds for the user (a job, a set-up, a curve library), each
  // by the name it was loaded from: no report or export may replace them either.
  std::function<std::vector<std::string>()> LoadedFiles = [] { return std::vector<std::string>{}; };

  // The program's context help by topic number. Each returns the key that closed the help.
  std::function<KeyCode(int topic)> ShowFieldHelp = [](int) { return key::kNone; };
  std::function<KeyCode(int topic)> ShowGraphHelp = [](int) { return key::kNone; };

  bool HasGraphics() const { return GraphicsScreenMode != ScreenMode::kText; }
  bool HasColorGraphics() const { return HasGraphics() && !IsMonochrome(GraphicsScreenMode); }
};

}  // namespace vardune
