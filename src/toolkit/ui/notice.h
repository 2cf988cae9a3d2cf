// A message as data, for mechanisms whose callers word it differently.
#pragma once

#include <string>

#include "platform/speaker.h"
#include "toolkit/ui/boxes.h"
#include "toolkit/ui/ui.h"

namespace vardune {

enum class NoticeStyle { kAlert, kInfo, kPlain };

struct Notice {
  std::string Text;
  int Row = 9;
  int Width = 0;  // 0: as wide as the text, up to the screen's width.
  Tone Beep;
  NoticeStyle Style = NoticeStyle::kAlert;
};

// The tone, then the box. Returns the key that closed it, or the answer to its question.
KeyCode ShowNotice(const Ui& ui, const Notice& notice);
Answer AskNotice(const Ui& ui, const Notice& notice);

}  // namespace vardune
