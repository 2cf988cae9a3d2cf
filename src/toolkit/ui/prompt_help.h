// What F1 shows in the toolkit's own prompts and in the file list.
#pragma once

#include "toolkit/ui/ui.h"

namespace vardune {

enum class PromptTopic { kPath, kFileMask, kBaseName, kAcceptOrCancel, kFileList };

void ShowPromptHelp(const Ui& ui, PromptTopic topic);

}  // namespace vardune
