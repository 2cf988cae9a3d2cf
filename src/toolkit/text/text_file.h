// A text file seen through an index of where its lines start, so that only the lines asked for are
// ever read into memory. Lines end as in SplitLines, and also in a CR alone. A file that changes
// while it is open is indexed again by Refresh.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/disk/files.h"
#include "toolkit/text/lines.h"

namespace vardune {

class TextFile {
 public:
  // Indexes at most `most_lines` lines, and stops at the first that is longer than `longest_line`.
  static Result<TextFile> Open(std::string_view path, int most_lines, int longest_line);

  // The lines indexed.
  int Count() const { return static_cast<int>(starts_.size()) - 1; }
  // Whether more lines follow the ones indexed.
  bool IsCut() const { return is_cut_; }
  // Whether the line after the ones indexed is longer than allowed.
  bool HasLongLine() const { return has_long_line_; }

  // Lines first .. first + count - 1 of those indexed; fewer at the end.
  Result<Lines> Read(int first, int count) const;

  // Opens and indexes the file again when another file has taken its name, or its size or time of
  // change differ from when it was indexed; tells whether it did. On failure the file is as before.
  Result<bool> Refresh();

 private:
  TextFile(FileReader file, std::string_view path, int most_lines, int longest_line)
      : file_(std::move(file)), path_(path), most_lines_(most_lines), longest_line_(longest_line) {}
  Status Index();

  FileReader file_;
  std::string path_;
  int most_lines_;
  int longest_line_;
  // Where each line starts, and behind them where the last one ends.
  std::vector<std::int64_t> starts_;
  bool is_cut_ = false;
  bool has_long_line_ = false;
};

}  // namespace vardune
