// The texts in sample/: lines of a keyword and its items, separated by commas. Blank lines and
// lines that begin with # are passed over. Mistakes are thrown as std::runtime_error.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/disk/result.h"

namespace vardune::sample {

// The base name of the sample's files.
constexpr std::string_view kSampleName = "SAMPLE";

struct SampleLine {
  std::string Keyword;
  std::vector<std::string> Items;
  std::string Place;  // "study.txt:12"

  const std::string& Text(std::size_t index) const;
  float Number(std::size_t index) const;
  std::vector<float> Numbers() const;
  [[noreturn]] void Refuse(std::string_view reason) const;
};

std::string ReadSourceFile(const std::filesystem::path& path);
std::vector<SampleLine> ReadSampleLines(const std::filesystem::path& path);

// Throws when a file of the sample could not be made.
void RequireSaved(Status status, std::string_view name);

}  // namespace vardune::sample
