// A program's context help as a table of boxes by topic number:
//
//   constexpr HelpBox kFieldHelp[] = {
//       {701, "   Enter the Stage of the set."},
//       {502, "   Enter the Revolutions. ...", 4},
//   };
//   ui.ShowFieldHelp = [](int topic) { return ShowHelpBox(kFieldHelp, topic); };
#pragma once

#include <span>
#include <string_view>

#include "toolkit/ui/boxes.h"

namespace vardune {

struct HelpBox {
  int Topic = 0;
  std::string_view Text;
  int Row = 7;
  int Width = 68;
  bool KeysHint = false;  // A last line tells that F1 leads on to the worksheet's keys.
};

constexpr HelpBox kNoHelpAvailable{0, "No help available.", 7, 40};

// Shows the topic's box, or `missing`, and returns the key that closed it.
KeyCode ShowHelpBox(std::span<const HelpBox> table, int topic,
                    const HelpBox& missing = kNoHelpAvailable, BoxColors colors = {});

}  // namespace vardune
