/*
 * Looks a topic up in a table and shows its box, the first if several share the number; the hint
 * is added to a copy of the text.
 */
#include "toolkit/ui/help_boxes.h"

#include <algorithm>

namespace vardune {

KeyCode ShowHelpBox(std::span<const HelpBox> table, int topic, const HelpBox& missing,
                    BoxColors colors) {
  const auto found = std::ranges::find(table, topic, &HelpBox::Topic);
  const HelpBox& box = found != table.end() ? *found : missing;
  std::string text(box.Text);
  if (box.KeysHint) text += "\xFE  > Hit <F1> now to see Keys Help. <";
  return MessageBox(text, box.Row, box.Width, colors);
}

}  // namespace vardune
