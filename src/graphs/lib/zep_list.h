// The result files (.ZEP) of several habitat runs side by side, and the list file (.LST) that names
// them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "habitat/lib/wua_result_file.h"
#include "toolkit/text/lines.h"

namespace vardune::graphs {

constexpr std::string_view kZepListExtension = ".LST";
constexpr int kMaxZepFiles = 25;
constexpr int kMaxUniqueCurveSets = 25;

struct ZepFile {
  std::string Name;  // With its path.
  habitat::WuaResults Results;
};

// Sets of one ID, species and life stage are the same set, whatever their conditions.
struct UniqueCurveSet {
  habitat::CurveSetLabel Label;  // As in the first file that holds it.
  std::vector<int> SetNumbers;   // Its number within each file; 0 where a file lacks it.

  int FileCount() const;
};

struct ZepList {
  std::vector<ZepFile> Files;  // By name, without regard to case.
  std::vector<UniqueCurveSet> UniqueCurveSets;

  Lines FileNames() const;
};

struct LoadedZepFiles {
  ZepList List;
  Lines Unreadable;  // Gone or damaged, and so not in the list.
};

LoadedZepFiles LoadZepFiles(Lines names);

// In the order in which the files bring them, up to kMaxUniqueCurveSets.
std::vector<UniqueCurveSet> BuildCurveSetTable(const std::vector<ZepFile>& files);

// Null when the file of that index does not hold the set.
const habitat::CurveSetResult* FindCurveSet(const ZepList& list, const UniqueCurveSet& set,
                                            int file);

// Every flow above 0 that any file has, once, ascending.
std::vector<float> CommonFlows(const ZepList& list);

// "river" of "C:\DATA\RIVER.ZEP".
std::string ZepBaseName(std::string_view file_name);

// The items of a list file: one a line or separated by commas, in quotes or not.
Lines DecodeZepList(std::string_view bytes);

struct ListedZepFiles {
  Lines Found;  // The first kMaxZepFiles.
  Lines Missing;
  bool Failed = false;  // The list cannot be read, or holds an item that is no file name.
};

ListedZepFiles ReadZepListFile(std::string_view path);
Status WriteZepListFile(std::string_view path, const ZepList& list);

}  // namespace vardune::graphs
