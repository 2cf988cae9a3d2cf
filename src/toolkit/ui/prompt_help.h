// What F1 shows in the toolkit's own prompts and in the file list.
#pragma once

#include "toolkit/ui/ui.h"

namespace vardune {

enum class PromptTopic {
  kPath = 111,
  kFileList = 222,
  kAcceptOrCancel = 303,
  kBaseName = 333,
  kFileMask = 3333
};

void ShowPromptHelp(const Ui& ui, PromptTopic topic);

}  // namespace vardune
