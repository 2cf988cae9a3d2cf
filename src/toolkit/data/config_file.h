// The configuration file in the working directory: data path, units and colour scheme.
#pragma once

#include <string>
#include <string_view>

#include "platform/disk/result.h"
#include "toolkit/data/study.h"

namespace vardune {

constexpr std::string_view kConfigFile = "VARDUNE.CFG";

enum class ColorScheme { kPlain = 0, kColor = 1, kGray = 2 };

struct SuiteConfig {
  std::string DataPath;  // As stored; "." and "" stand for the working directory.
  Units UnitsFlag = Units::kUs;
  ColorScheme Scheme = ColorScheme::kColor;

  bool operator==(const SuiteConfig&) const = default;
};

// Also reads the older form, whose first line means nothing, and a file that an editor saved with
// a UTF-8 mark or with CR alone at its line ends. The data path is read as it stands:
// whether a program can work in it is the program's to judge.
Result<SuiteConfig> DecodeConfig(std::string_view bytes);
std::string EncodeConfig(const SuiteConfig& config);

Result<SuiteConfig> LoadConfig();
Status SaveConfig(const SuiteConfig& config);

}  // namespace vardune
