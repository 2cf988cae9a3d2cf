// The text of a daily-values file as its tables are read, with what spreadsheets and other systems
// make of it undone.
#pragma once

#include <string>
#include <string_view>

namespace vardune::flowseries {

// Lines end in LF: a CR alone, CR LF and CR CR LF all end a line. A table saved with commas or
// semicolons between its cells (a DAY line that begins "DAY," or "DAY;" in a text without tabs)
// has tabs there instead, outside quotes, so that it is read as a spreadsheet's table.
struct PlainText {
  std::string Text;
  bool FromMarks = false;  // Its cells were separated by commas or semicolons.
};

PlainText PlainTableText(std::string_view bytes);

}  // namespace vardune::flowseries
