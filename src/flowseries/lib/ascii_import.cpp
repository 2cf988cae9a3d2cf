/*
 * Turns text into flows in two passes over the same lines, then pours flows into a matrix.
 * DecodeLines first shows the whole text to SeparatorJudge, which settles on one separator or a
 * fault, then has FlowCollector cut the lines into cells and words by that separator. The entry
 * points for bytes in memory and for a file differ in the line source that they hand over. A
 * refused text comes back as a fault with no flows, a failed read as the error of the result.
 */
#include "flowseries/lib/ascii_import.h"

#include <algorithm>
#include <cctype>
#include <functional>

#include "flowseries/lib/text_fields.h"
#include "flowseries/lib/usgs_values.h"
#include "toolkit/text/lines.h"
#include "toolkit/text/numbers.h"
#include "toolkit/text/texts.h"

namespace vardune::flowseries {
namespace {

using LineSink = std::function<bool(std::string_view line, int number)>;
using LineSource = std::function<Status(const LineSink&)>;

// The cast matters: std::isdigit is undefined for a negative value, which a plain char above 127
// may have.
bool IsDigit(char character) { return std::isdigit(static_cast<unsigned char>(character)) != 0; }

// A comma between a digit and three digits that no digit follows.
bool GroupsThousands(std::string_view line, std::size_t comma) {
  // In 1,230 the comma is at 1 and this is 5, the end of the line, so the comma groups; in 1,2305
  // a digit stands at 5, so it does not. The length is tested before the three digits are read,
  // which keeps the reads inside the line.
  const std::size_t after = comma + 4;
  return comma > 0 && IsDigit(line[comma - 1]) && after <= line.size() &&
         std::all_of(line.begin() + static_cast<std::ptrdiff_t>(comma) + 1,
                     line.begin() + static_cast<std::ptrdiff_t>(after), IsDigit) &&
         (after == line.size() || !IsDigit(line[after]));
}

// Whether two items of a line stand apart by blanks alone, outside quotes.
bool SeparatesItemsByBlanks(std::string_view line) {
  bool quoted = false;
  bool item_ended = false;  // An item, then blanks.
  char last = ' ';
  for (const char character : line) {
    if (character == '"') quoted = !quoted;
    if (quoted) continue;
    const bool blank = character == ' ';
    const bool mark = character == ',' || character == ';' || character == '\t';
    // A mark cancels the blanks before it, so 850 , 1230 does not count as parted by blanks, while
    // 850 1.230,5 returns true at the 1.
    if (mark) item_ended = false;
    if (blank && last != ' ' && last != ',' && last != ';' && last != '\t') item_ended = true;
    if (!blank && !mark && item_ended) return true;
    if (!blank && !mark) item_ended = false;
    last = character;
  }
  return false;
}

// What the lines of a text show of its separator.
class SeparatorJudge {
 public:
  void Take(std::string_view line, int number) {
    // Quotes are tracked within one line, so an unclosed one hides no more than the rest of its
    // own line.
    bool quoted = false;
    bool between_digits_here = false;
    for (std::size_t at = 0; at < line.size(); ++at) {
      const char character = line[at];
      if (character == '"') quoted = !quoted;
      if (quoted) continue;
      if (character == '\t') tabs_ = true;
      if (character == ';') semicolons_ = true;
      if (character != ',') continue;
      if (comma_line_ == 0) comma_line_ = number;
      // A grouping comma leaves the loop here; the comma of 850,1230 goes on, since four digits
      // follow it.
      if (GroupsThousands(line, at)) continue;
      if (loose_comma_line_ == 0) loose_comma_line_ = number;
      const bool between_digits =
          at > 0 && IsDigit(line[at - 1]) && at + 1 < line.size() && IsDigit(line[at + 1]);
      between_digits_here = between_digits_here || between_digits;
      if (between_digits && decimal_line_ == 0) decimal_line_ = number;
    }
    if (WordsOf(line).size() > 1) blank_separated_ = true;
    // 1.230,5 or 7,8 among items apart by blanks may hold a decimal comma.
    if (between_digits_here && mixed_line_ == 0 && SeparatesItemsByBlanks(line)) {
      mixed_line_ = number;
    }
  }

  // The order of the tests decides. Tabs win while every comma groups thousands; beside tabs, a
  // loose comma between digits refuses the text, and loose commas elsewhere, as after a word, fall
  // through to the tests for commas and semicolons. A text that shows none of these signs, even an
  // empty one, is judged as blanks.
  Result<Separator, DelimitedFault> Verdict() const {
    if (tabs_ && loose_comma_line_ == 0) return Separator::kTabs;
    // Between two tabs, 12,5 is one number with a decimal comma more likely than two flows.
    if (tabs_ && decimal_line_ > 0) {
      return DelimitedFault{.Kind = DelimitedFaultKind::kDecimalComma, .Line = decimal_line_};
    }
    if (loose_comma_line_ > 0 && !semicolons_ && mixed_line_ > 0) {
      return DelimitedFault{.Kind = DelimitedFaultKind::kDecimalComma, .Line = mixed_line_};
    }
    if (loose_comma_line_ > 0 && !semicolons_) return Separator::kCommas;
    if (semicolons_) return Separator::kSemicolons;
    // Here every comma groups thousands and there are no tabs or semicolons. A file of 1,230 alone
    // is refused, while one line such as 850 1,230 is enough to read all its commas as grouping.
    if (comma_line_ > 0 && !blank_separated_) {
      return DelimitedFault{.Kind = DelimitedFaultKind::kAmbiguousCommas, .Line = comma_line_};
    }
    return Separator::kBlanks;
  }

 private:
  bool tabs_ = false;
  bool semicolons_ = false;
  bool blank_separated_ = false;
  // In these four, 0 means not seen yet, which works because lines count from 1; each keeps the
  // first line that shows its sign.
  int comma_line_ = 0;
  int loose_comma_line_ = 0;  // A comma that groups no thousands.
  int decimal_line_ = 0;      // One of them between two digits.
  int mixed_line_ = 0;        // That, on a line whose items stand apart by blanks too.
};

struct Cell {
  std::string Text;  // Without the quotes.
  bool Quoted = false;
};

// The cells of a line: between separators outside quotes.
std::vector<Cell> CellsOf(std::string_view line, Separator separator) {
  // With blanks the line stays one cell, quotes included, and is not marked as quoted; the
  // collector splits it into words.
  if (separator == Separator::kBlanks) return {{std::string(line)}};
  const char mark = separator == Separator::kTabs         ? '\t'
                    : separator == Separator::kSemicolons ? ';'
                                                          : ',';
  // There is one cell to begin with and each mark outside quotes opens another, so 850,,1230 gives
  // three, the middle one empty, and a mark at the end leaves an empty last cell.
  std::vector<Cell> cells(1);
  bool quoted = false;
  for (const char character : line) {
    if (character == '"') {
      quoted = !quoted;
      cells.back().Quoted = true;
    } else if (character == mark && !quoted) {
      cells.emplace_back();
    } else {
      cells.back().Text += character;
    }
  }
  return cells;
}

// Gathers the flows of the second pass. False from its methods stops the reading both when enough
// flows are taken and when the text is refused; read_.Fault tells the two apart.
class FlowCollector {
 public:
  FlowCollector(Separator separator, std::size_t most) : separator_(separator), most_(most) {
    read_.Separation = separator;
  }

  // False once the flows are all taken, or the text is refused.
  bool Take(std::string_view line, int number) {
    if (number == 1) line = WithoutByteOrderMark(line);
    for (const Cell& cell : CellsOf(line, separator_)) {
      const std::vector<std::string> words = WordsOf(cell.Text);
      // An empty cell still adds a flow, so that the later ones keep their places: 850,,1230 gives
      // 850, missing, 1230. A line with neither words nor marks adds nothing.
      if (words.empty() && separator_ != Separator::kBlanks && !IsBlankLine(line)) {
        if (!Add(kMissingFlow)) return false;
      }
      // A quoted cell is one flow, or one missing flow where it holds more than one word.
      if (cell.Quoted && words.size() > 1) {
        CountWord(TrimText(cell.Text), number);
        if (!Add(kMissingFlow)) return false;
        continue;
      }
      for (const std::string& word : words) {
        if (!TakeWord(word, number)) return false;
      }
    }
    return true;
  }

  DelimitedFlows Result() && {
    // A fault may turn up after flows were taken, so those are dropped here.
    if (read_.Fault) read_.Flows.clear();
    return std::move(read_);
  }

 private:
  static bool IsBlankLine(std::string_view line) {
    return WordsOf(line).empty() && line.find_first_of(",;\t") == std::string_view::npos;
  }

  // Adds before it compares, so most_ must be at least 1; DecodeLines returns earlier for 0. With
  // 2, the second flow is kept and gives false.
  bool Add(float flow) {
    read_.Flows.push_back(flow);
    return read_.Flows.size() < most_;
  }

  void CountWord(const std::string& word, int number) {
    if (read_.WordCount++ == 0) {
      read_.FirstWord = word;
      read_.FirstWordLine = number;
    }
  }

  bool TakeWord(std::string word, int number) {
    if (word.find(',') != std::string::npos) {
      if (separator_ == Separator::kSemicolons || !HasOnlyThousandsCommas(word)) {
        read_.Fault = DelimitedFault{.Kind = DelimitedFaultKind::kDecimalComma, .Line = number};
        return false;
      }
      // Makes 1,230 into 1230 before it is parsed.
      std::erase(word, ',');
    }
    const std::optional<double> value = ParseNumber(word);
    const std::optional<float> flow = LeadingFlow(word);
    // Both are needed: the first that the whole word is a number, the second that a flow can hold
    // it. Any other word is counted, yet still adds one flow, so the places hold.
    if (value && flow) return Add(*flow);
    CountWord(word, number);
    return Add(HoldsControlCharacter(word) ? kMissingFlow : flow.value_or(kMissingFlow));
  }

  Separator separator_;
  std::size_t most_;
  DelimitedFlows read_;
};

// The source is run twice and has to give the same lines each time, numbered from 1. The judging
// pass never stops early, so the separator does not depend on how many flows are wanted.
Result<DelimitedFlows> DecodeLines(const LineSource& lines, std::size_t most) {
  SeparatorJudge judge;
  if (const Status judged = lines([&](std::string_view line, int number) {
        // The collector drops the byte-order mark too, so both passes see the same first line.
        judge.Take(number == 1 ? WithoutByteOrderMark(line) : line, number);
        return true;
      });
      !judged) {
    return judged.Error();
  }
  const Result<Separator, DelimitedFault> separator = judge.Verdict();
  if (!separator) return DelimitedFlows{.Fault = separator.Error()};
  if (most == 0) return DelimitedFlows{.Separation = *separator};
  FlowCollector collector(*separator, most);
  if (const Status taken =
          lines([&](std::string_view line, int number) { return collector.Take(line, number); });
      !taken) {
    return taken.Error();
  }
  return std::move(collector).Result();
}

// How many columns the flows reach, not capped at the width of the matrix. Column after column
// with 31 rows, 63 flows give 2, as the one left over does not count, and 64 give 3. Row after
// row, 5 flows reach 5 columns.
int ColumnsReached(int flow_count, int row_count, FillOrder order) {
  if (order == FillOrder::kRowAfterRow) return flow_count;
  return flow_count / row_count + (flow_count % row_count >= 2 ? 1 : 0);
}

}  // namespace

DelimitedFlows DecodeDelimitedFlows(std::string_view bytes, std::size_t most) {
  // The result is taken without a test because this source reports success whatever happens, even
  // when the sink stops it early.
  return *DecodeLines(
      [&](const LineSink& take) {
        for (LineCursor lines(bytes); !lines.AtEnd(); lines.Next()) {
          if (!take(lines.Line(), lines.Number())) break;
        }
        return Status{};
      },
      most);
}

Result<DelimitedFlows> ReadDelimitedFile(std::string_view path, std::size_t most) {
  return DecodeLines([&](const LineSink& take) { return ForEachFileLine(path, take); }, most);
}

std::string DelimitedFaultText(const DelimitedFault& fault) {
  // Each new line of the box starts with the mark and the same three blanks that open the first.
  const std::string line = "\xFE   ";
  const std::string where = "   Line" + NumberText(fault.Line) + ":" + line;
  if (fault.Kind == DelimitedFaultKind::kDecimalComma) {
    return where + "a comma in a number that groups no thousands," + line +
           "such as a decimal comma." + line + "Nothing was imported.";
  }
  return where + "every comma of the file may group thousands" + line +
         "(1,230) or separate two flows (1 and 230)." + line +
         "Separate the flows by blanks, or quote them." + line + "Nothing was imported.";
}

// Cells that the flows do not reach keep what they held, so the matrix should be emptied first if
// those are to be missing. Flows beyond its room are ignored.
FillOutcome FillMatrix(FlowMatrix& matrix, const std::vector<float>& flows, FillOrder order) {
  const int room = Count(matrix.Cells);
  const int columns = matrix.ColumnCount();
  for (int place = 0; place < std::min(room, Count(flows)); ++place) {
    // Cells lie column after column, so filling by rows has to convert: with 24 columns of 31
    // rows, place 25 is row 1, column 1, which is cell 32. A matrix without columns has no room,
    // so the loop never divides by 0.
    const int cell = order == FillOrder::kColumnAfterColumn
                         ? place
                         : matrix.CellIndex(place / columns, place % columns);
    matrix.Cells[cell] = flows[place];
  }
  if (Count(flows) == room) return FillOutcome::kExact;
  if (Count(flows) > room) return FillOutcome::kFlowsLeftOver;
  // The cap serves filling by rows, where 30 flows in 24 columns would count as 30 columns.
  const int kept = std::min(columns, ColumnsReached(Count(flows), matrix.RowCount(), order));
  matrix.Cells.resize(matrix.CellIndex(0, kept));
  return FillOutcome::kTooFewFlows;
}

// A marked cell is no longer negative, so a second call finds none and returns 0.
int MarkGapCodesMissing(FlowMatrix& matrix) {
  int count = 0;
  for (float& cell : matrix.Cells) {
    if (!IsGapCode(cell)) continue;
    cell = kMissingFlow;
    ++count;
  }
  return count;
}

}  // namespace vardune::flowseries
