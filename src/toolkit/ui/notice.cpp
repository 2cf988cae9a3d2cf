/*
 * Turns a Notice into a tone and a box, filling in the width it leaves open and the colors of its
 * style.
 */
#include "toolkit/ui/notice.h"

#include <algorithm>

#include "toolkit/text/texts.h"

namespace vardune {
namespace {

int WidthOf(const Notice& notice) {
  constexpr int kWidestBox = 76;
  // Without a Width, a text of 100 characters gets a box of 76 and one of 40 a box of 40.
  return notice.Width > 0 ? notice.Width : std::min(Count(notice.Text), kWidestBox);
}

BoxColors ColorsOf(const Ui& ui, const Notice& notice) {
  if (notice.Style == NoticeStyle::kPlain) return {};
  return notice.Style == NoticeStyle::kInfo ? InfoColors(ui) : AlertColors(ui);
}

}  // namespace

KeyCode ShowNotice(const Ui& ui, const Notice& notice) {
  SpeakerTone(notice.Beep);
  return MessageBox(notice.Text, notice.Row, WidthOf(notice), ColorsOf(ui, notice));
}

Answer AskNotice(const Ui& ui, const Notice& notice) {
  SpeakerTone(notice.Beep);
  return YesNoBox(notice.Text, notice.Row, WidthOf(notice), ColorsOf(ui, notice));
}

}  // namespace vardune
