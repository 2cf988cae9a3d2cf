// Folders of studies under names of every form, with and without a memory of their aliases: every
// study reads its own side files, or finds none, and never another's.
#include <gmock/gmock.h>

#include <iterator>
#include <map>
#include <random>
#include <set>

#include "platform/disk/short_names.h"
#include "support/scratch_drive.h"
#include "toolkit/lowlevel/files.h"

namespace vardune {
namespace {

namespace fs = std::filesystem;

// Long with blanks, differing only in case, long without blanks, of the alias form, and 8.3.
const std::vector<std::string> kStems = {
    "tallow 2023", "tallow 2022", "river survey", "TALLOW 2023", "Tallow 2023", "RIVER SURVEY",
    "tallowcreek", "TallowCreek", "TALLOW~1",     "TALLOW~2",    "TALLOW~3",    "tallow~1",
    "RIVERS~1",    "TALLOW",      "tallow",       "RIVER",       "river",
};
const std::vector<std::string> kSideExtensions = {"KWZ", "YPD"};

struct Study {
  std::string Stem;
  std::vector<std::string> Extensions;  // In upper case; VDK first.
  bool Orphan = false;                  // A side file that an earlier version made, alone.
};

// What a file holds tells whose it is.
std::string Contents(const Study& study, const std::string& extension) {
  return (study.Orphan ? "orphan " : "") + study.Stem + "|" + extension;
}

std::vector<Study> MakeStudies(std::mt19937& random) {
  std::vector<std::string> stems = kStems;
  std::ranges::shuffle(stems, random);
  stems.resize(2 + random() % 6);
  std::vector<Study> studies;
  for (const std::string& stem : stems) {
    Study study{.Stem = stem, .Extensions = {"VDK"}};
    for (const std::string& extension : kSideExtensions) {
      if (random() % 2 == 0) study.Extensions.push_back(extension);
    }
    // Now and then a side file alone under a name of the alias form.
    study.Orphan = stem.find('~') != std::string::npos && random() % 3 == 0;
    if (study.Orphan) study.Extensions.erase(study.Extensions.begin());
    if (!study.Extensions.empty()) studies.push_back(study);
  }
  return studies;
}

void WriteStudy(const ScratchDrive& drive, std::mt19937& random, const Study& study) {
  for (const std::string& extension : study.Extensions) {
    const std::string lower = {static_cast<char>(extension[0] + 32),
                               static_cast<char>(extension[1] + 32),
                               static_cast<char>(extension[2] + 32)};
    drive.Write(study.Stem + "." + (random() % 2 == 0 ? extension : lower),
                Contents(study, extension));
  }
}

bool IsEightThree(const std::string& name) {
  const std::size_t dot = name.find('.');
  const std::string stem = name.substr(0, dot);
  const std::string extension = dot == std::string::npos ? "" : name.substr(dot + 1);
  return !stem.empty() && stem.size() <= 8 && extension.size() <= 3 &&
         extension.find('.') == std::string::npos &&
         std::ranges::none_of(name, [](char each) { return each >= 'a' && each <= 'z'; });
}

// The study of each data file listed, by its DOS stem; checks that each reads its own side files.
std::map<std::string, std::string> CheckStudies(const std::vector<Study>& studies,
                                                const std::string& trace) {
  std::map<std::string, std::string> found;  // Study, by DOS stem.
  const auto names = ListFiles("*.*");
  if (!names) {
    ADD_FAILURE() << trace;
    return found;
  }
  EXPECT_EQ(std::set<std::string>(names->begin(), names->end()).size(), names->size()) << trace;
  for (const std::string& name : *names) EXPECT_TRUE(IsEightThree(name)) << name << trace;

  for (const Study& study : studies) {
    if (study.Orphan) continue;
    const auto data_file = std::ranges::find_if(*names, [&](const std::string& name) {
      return name.ends_with(".VDK") && ReadFile(name).ValueOr("") == Contents(study, "VDK");
    });
    if (data_file == names->end()) {
      ADD_FAILURE() << study.Stem << " is not listed" << trace;
      continue;
    }
    const std::string stem = data_file->substr(0, data_file->find('.'));
    found[stem] = study.Stem;
    for (const std::string& extension : kSideExtensions) {
      const Result<std::string> side = ReadFile(stem + "." + extension);
      const bool has = std::ranges::count(study.Extensions, extension) > 0;
      if (has) {
        EXPECT_EQ(side.ValueOr("none"), Contents(study, extension)) << stem << trace;
      } else if (side) {
        EXPECT_TRUE(side->starts_with("orphan ")) << stem << " reads " << *side << trace;
      }
    }
  }
  return found;
}

TEST(AliasGenerator, EveryStudyReadsItsOwnSideFilesOrNoneNeverAnothers) {
  std::mt19937 random(2023);
  for (int round = 0; round < 300; ++round) {
    ScratchDrive drive;
    std::vector<Study> studies = MakeStudies(random);
    const std::size_t first = 1 + random() % studies.size();
    std::string trace = " in round " + std::to_string(round) + " of";
    for (const Study& study : studies) trace += " [" + study.Stem + "]";

    // A first season of studies, some of them loaded, and so bound, by a program.
    for (std::size_t index = 0; index < first; ++index) WriteStudy(drive, random, studies[index]);
    const std::vector<Study> before(studies.begin(), studies.begin() + first);
    std::map<std::string, std::string> bound;
    for (const auto& [stem, study] : CheckStudies(before, trace)) {
      if (random() % 2 == 0) continue;
      BindAliases(stem + ".VDK");
      bound[stem] = study;
    }

    // Then more are copied in, and the memory copied with them, or from Windows, or not at all.
    for (std::size_t index = first; index < studies.size(); ++index) {
      WriteStudy(drive, random, studies[index]);
    }
    const int memory = static_cast<int>(random() % 3);
    const fs::path memory_file = drive.Root() / ".vardune.aliases";
    if (memory == 1 && fs::exists(memory_file)) {
      std::string windows;
      for (const char character : drive.Read(".vardune.aliases")) {
        windows += character == '\n' ? std::string("  \r\n") : std::string(1, character);
      }
      drive.Write(".vardune.aliases", windows);
    }
    if (memory == 2) fs::remove(memory_file);

    const std::map<std::string, std::string> found = CheckStudies(studies, trace);
    if (memory != 2) {
      for (const auto& [stem, study] : bound) {
        EXPECT_EQ(found.contains(stem) ? found.at(stem) : "none", study) << stem << trace;
      }
    }

    // A side file made for each study takes the study's own host name, in one of its cases where
    // it has several, or is refused.
    std::set<std::string> with_klt;
    for (const auto& [stem, study] : found) {
      const std::vector<std::string> names = drive.Names();
      if (!SaveFile(stem + ".KLT", study + "|KLT")) continue;
      with_klt.insert(study);
      std::vector<std::string> made;
      std::ranges::set_difference(drive.Names(), names, std::back_inserter(made));
      ASSERT_EQ(made.size(), 1U) << stem << trace;
      EXPECT_EQ(FoldCase(made[0]), FoldCase(study + ".KLT")) << stem << trace;
      EXPECT_EQ(drive.Read(made[0]), study + "|KLT") << stem << trace;
    }
    for (Study& study : studies) {
      if (with_klt.contains(study.Stem)) study.Extensions.push_back("KLT");
    }
    for (const auto& [stem, study] : CheckStudies(studies, trace)) {
      const Result<std::string> made = ReadFile(stem + ".KLT");
      if (made) {
        EXPECT_EQ(*made, study + "|KLT") << stem << trace;
      }
    }
    if (HasFailure()) return;
  }
}

}  // namespace
}  // namespace vardune
