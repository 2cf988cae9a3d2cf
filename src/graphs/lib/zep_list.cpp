/*
 * Loads result files into a list and lines up the curve sets they share, so that one set can be
 * looked up in each file. LoadZepFiles sorts the names, reads the files and builds the table last,
 * since the SetNumbers of an entry run parallel to Files; after a change to Files the table must
 * be built again. A list file holds names only: ReadZepListFile parts them into found and missing,
 * and loading them is a separate step.
 */
#include "graphs/lib/zep_list.h"

#include <algorithm>
#include <set>

#include "platform/disk/files.h"
#include "toolkit/text/paths.h"
#include "toolkit/text/texts.h"

namespace vardune::graphs {
namespace {

bool IsSameSet(const habitat::CurveSetLabel& first, const habitat::CurveSetLabel& second) {
  return first.CurveSetId == second.CurveSetId && first.Species == second.Species &&
         first.LifeStage == second.LifeStage;
}

UniqueCurveSet LineUp(const habitat::CurveSetLabel& label, const std::vector<ZepFile>& files) {
  UniqueCurveSet unique{label};
  for (const ZepFile& file : files) {
    const auto& sets = file.Results.CurveSets;
    const auto own =
        std::ranges::find_if(sets, [&](const auto& set) { return IsSameSet(set.Label, label); });
    // One number is pushed for each file, with the set or not, so that an index into SetNumbers is
    // also one into Files. Counting starts at 1 to leave 0 for absent: a set at index 2 of its
    // file gets 3.
    unique.SetNumbers.push_back(own == sets.end() ? 0 : static_cast<int>(own - sets.begin()) + 1);
  }
  return unique;
}

}  // namespace

int UniqueCurveSet::FileCount() const {
  return Count(SetNumbers) - static_cast<int>(std::ranges::count(SetNumbers, 0));
}

Lines ZepList::FileNames() const {
  Lines names;
  for (const ZepFile& file : Files) names.push_back(file.Name);
  return names;
}

LoadedZepFiles LoadZepFiles(Lines names) {
  std::ranges::stable_sort(names, {}, UpperCase);
  LoadedZepFiles loaded;
  for (const std::string& name : names) {
    if (const auto results = habitat::ReadWuaResultFile(name)) {
      loaded.List.Files.push_back({name, *results});
    } else {
      loaded.Unreadable.push_back(name);
    }
  }
  loaded.List.UniqueCurveSets = BuildCurveSetTable(loaded.List.Files);
  return loaded;
}

std::vector<UniqueCurveSet> BuildCurveSetTable(const std::vector<ZepFile>& files) {
  std::vector<UniqueCurveSet> table;
  for (const ZepFile& file : files) {
    for (const habitat::CurveSetResult& set : file.Results.CurveSets) {
      const bool known = std::ranges::any_of(
          table, [&](const UniqueCurveSet& entry) { return IsSameSet(entry.Label, set.Label); });
      // A set that several files hold is lined up just once, when the first of them brings it.
      if (!known && Count(table) < kMaxUniqueCurveSets) table.push_back(LineUp(set.Label, files));
    }
  }
  return table;
}

const habitat::CurveSetResult* FindCurveSet(const ZepList& list, const UniqueCurveSet& set,
                                            int file) {
  const int number = set.SetNumbers[file];
  // The stored number counts from 1, the vector from 0.
  return number == 0 ? nullptr : &list.Files[file].Results.CurveSets[number - 1];
}

std::vector<float> CommonFlows(const ZepList& list) {
  std::set<float> flows;
  for (const ZepFile& file : list.Files) {
    flows.insert(file.Results.Flows.begin(), file.Results.Flows.end());
  }
  // The std::set has sorted the flows and dropped repeats, and upper_bound(0) skips zero and
  // anything below. Flows 0, 50, 20 and 50 give 20 and 50.
  return {flows.upper_bound(0), flows.end()};
}

std::string ZepBaseName(std::string_view file_name) { return LowerCase(BaseNameOf(file_name)); }

Lines DecodeZepList(std::string_view bytes) {
  Lines items;
  for (const std::string& line : SplitLines(bytes)) AppendLines(items, SplitItems(line));
  std::erase(items, "");
  return items;
}

ListedZepFiles ReadZepListFile(std::string_view path) {
  const Result<std::string> bytes = ReadFile(path);
  if (!bytes) return {.Failed = true};
  ListedZepFiles listed;
  for (const std::string& item : DecodeZepList(*bytes)) {
    if (FileExists(item)) {
      listed.Found.push_back(item);
    } else if (IsValidFileName(item)) {
      listed.Missing.push_back(item);
    } else {
      return {.Missing = listed.Missing, .Failed = true};
    }
    // Missing names do not count towards the limit, and items after the last one allowed are not
    // looked at.
    if (Count(listed.Found) == kMaxZepFiles) break;
  }
  return listed;
}

Status WriteZepListFile(std::string_view path, const ZepList& list) {
  // The names that the list keeps must go on naming the same result files.
  for (const std::string& name : list.FileNames()) BindAliases(name);
  return SaveLines(path, list.FileNames());
}

}  // namespace vardune::graphs
