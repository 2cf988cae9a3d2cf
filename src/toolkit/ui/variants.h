// How the toolkit's wording, widths and tones differ from program to program.
#pragma once

#include <string_view>

#include "platform/speaker.h"
#include "toolkit/ui/boxes.h"
#include "toolkit/ui/ui.h"

namespace vardune {

// The two steps of the save question, on the text screen and on a graph.
struct SaveQuestionStyle {
  struct Step {
    std::string_view Text;
    int Width;
    Tone Beep;
  };

  Step First;
  Step Second;
  int GraphFillColor;
  int GraphTextColor;
};

// kOwn: the program words it, as field help under the number of the PromptTopic.
enum class PromptHelp { kNone, kBrief, kFull, kOwn };

struct PromptStyle {
  bool SaysHitKey;  // Behind the bad-path message and the free space.
  bool HasDirectoryTree;
  PromptHelp Help;
};

struct ViewerStyle {
  int LongestLine;  // A file with a longer one counts as binary.
  std::string_view BinaryText;
  bool SaysHitKey;
  bool Terse;  // No tone for missing help or a full line table, and boxes of a fixed width.
  BoxColors TableFullColors;
  bool FullScreenHelp;  // Help topics take all 25 rows, without the viewer's name row.
};

struct Variant {
  SaveQuestionStyle SaveQuestion;
  PromptStyle Prompts;
  ViewerStyle Viewer;
};

const Variant& VariantOf(Program program);

}  // namespace vardune
