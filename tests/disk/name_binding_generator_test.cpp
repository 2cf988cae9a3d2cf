// Folders of names of every form, looked at again and again while files come, go and are renamed
// between the looks: a DOS name, once bound, names the same host file for good.
#include <gmock/gmock.h>

#include <map>
#include <random>
#include <set>
#include <sstream>

#include "platform/disk/short_names.h"
#include "support/scratch_drive.h"
#include "toolkit/lowlevel/files.h"

namespace vardune {
namespace {

namespace fs = std::filesystem;

using Listing = std::map<std::string, std::string>;  // Host name, by DOS name.

// Every case mix, alias forms in each case, UTF-8 and Latin-1 bytes, blanks and several dots.
const std::vector<std::string> kStems = {
    "tallow a",        "tallow b",        "Tallow A", "TALLOW A", "tallow 2023", "TALLOW~1",
    "tallow~1",        "Tallow~2",        "TALLOW~2", "tallow",   "TALLOW",      "Tallow",
    "cr\xC3\xA9\x65k",  // UTF-8
    "cr\xE9\x65k",      // Latin-1
    "creek.trib",      "creek tributary", "CREEKT~1", "creekt~1", "river",       "RIVER",
    "tallow a.2023",   "tallowcreek"};
const std::vector<std::string> kExtensions = {"vdk", "VDK", "Vdk", "kwz", "KWZ", "Kwz",
                                              "ypd", "YPD", "klt", "QMP", ""};

std::string RandomName(std::mt19937& random) {
  const std::string& stem = kStems[random() % kStems.size()];
  const std::string& extension = kExtensions[random() % kExtensions.size()];
  return extension.empty() ? stem : stem + "." + extension;
}

// The folder's names, as a listing gives them. Each file holds its own host name, so that what a
// DOS name reads tells which file it names: one of them is read through the drive.
Listing Look(const ScratchDrive& drive, std::mt19937& random, const std::string& trace) {
  Listing listing;
  for (const NamedEntry& entry : NameEntries(drive.Root(), "C:\\")) {
    listing[entry.DosName] = entry.HostName;
  }
  if (!listing.empty()) {
    auto read = listing.begin();
    std::advance(read, random() % listing.size());
    EXPECT_EQ(ReadFile(read->first).ValueOr("none"), read->second) << trace;
  }
  return listing;
}

// The lines of the memory: the names that it was given, by DOS name.
Listing Remembered(const ScratchDrive& drive) {
  Listing lines;
  std::istringstream text(drive.Read(".vardune.aliases"));
  for (std::string line; std::getline(text, line);) {
    const std::size_t blank = line.find(' ');
    lines[line.substr(0, blank)] = line.substr(blank + 1);
  }
  return lines;
}

// Before the last dot, in upper case.
std::string HostStem(const std::string& host_name) {
  return FoldCase(host_name.substr(0, host_name.rfind('.')));
}

std::string Describe(const Listing& listing) {
  std::string text;
  for (const auto& [dos_name, host_name] : listing) {
    text.append(" ").append(dos_name).append("=[").append(host_name).append("]");
  }
  return text;
}

TEST(NameBinding, ABoundNameNamesTheSameHostFileForGood) {
  std::mt19937 random(30);
  for (int round = 0; round < 1000; ++round) {
    ScratchDrive drive;
    std::set<std::string> files;
    const auto add = [&](const std::string& name) {
      if (files.insert(name).second) drive.Write(name, name);
    };
    for (int count = 2 + static_cast<int>(random() % 6); count > 0; --count)
      add(RandomName(random));
    Listing bound;  // Every name that any bind made the folder remember.
    std::string trace = " in round " + std::to_string(round);

    for (int look = 0; look < 4; ++look) {
      const Listing before = Look(drive, random, trace);
      trace += " | looked:" + Describe(before);

      // Every name that was bound names its own file, or none where that file has gone.
      for (const auto& [dos_name, host_name] : bound) {
        if (files.contains(host_name)) {
          EXPECT_EQ(before.contains(dos_name) ? before.at(dos_name) : "none", host_name)
              << dos_name << trace;
        } else {
          EXPECT_FALSE(before.contains(dos_name)) << dos_name << " passed on" << trace;
        }
      }

      // A program adopts one of the names: no name changes, and what the memory was given is
      // exactly what it gives back.
      if (!before.empty() && random() % 3 != 0) {
        auto adopted = before.begin();
        std::advance(adopted, random() % before.size());
        BindAliases(adopted->first);
        const Listing after = Look(drive, random, trace);
        EXPECT_EQ(Describe(after), Describe(before)) << "bind " << adopted->first << trace;
        for (const auto& [dos_name, host_name] : Remembered(drive)) {
          if (files.contains(host_name)) {
            EXPECT_EQ(after.contains(dos_name) ? after.at(dos_name) : "none", host_name)
                << dos_name << " read back" << trace;
          }
          bound[dos_name] = host_name;
        }
      }

      // A side file made for a study lands beside it under the study's own host name.
      for (const auto& [dos_name, host_name] : before) {
        if (!dos_name.ends_with(".VDK") || random() % 3 != 0 || !files.contains(host_name))
          continue;
        const std::string side = dos_name.substr(0, dos_name.size() - 3) + "LST";
        if (before.contains(side)) continue;
        if (!SaveFile(side, "side")) continue;
        std::vector<std::string> made;
        for (const std::string& name : drive.Names()) {
          if (!name.starts_with(".") && !files.contains(name)) made.push_back(name);
        }
        ASSERT_EQ(made.size(), 1U) << side << trace;
        // The study is every file under its DOS stem, there or bound.
        std::set<std::string> study;
        const std::string stem = side.substr(0, side.find('.'));
        for (const Listing* names : std::vector<const Listing*>{&before, &bound}) {
          for (const auto& [name, host] : *names) {
            if (name.substr(0, name.find('.')) == stem) study.insert(HostStem(host));
          }
        }
        EXPECT_TRUE(study.contains(HostStem(made[0]))) << side << " made " << made[0] << trace;
        fs::remove(drive.Root() / made[0]);
      }

      // A save under a bound name whose file has gone makes that file anew, or is refused.
      for (const auto& [dos_name, host_name] : bound) {
        if (files.contains(host_name) || random() % 4 != 0) continue;
        if (!SaveFile(dos_name, host_name)) continue;
        EXPECT_TRUE(drive.Has(host_name) && drive.Read(host_name) == host_name)
            << dos_name << " did not make [" << host_name << "]" << trace;
        files.insert(host_name);
      }

      // Files come, go and are renamed on the host.
      for (int change = static_cast<int>(random() % 4); change > 0; --change) {
        const int kind = static_cast<int>(random() % 3);
        if (kind == 0 || files.empty()) {
          add(RandomName(random));
          continue;
        }
        auto victim = files.begin();
        std::advance(victim, random() % files.size());
        const std::string name = *victim;
        files.erase(victim);
        fs::remove(drive.Root() / name);
        if (kind == 2) add(RandomName(random));
      }
    }
    if (HasFailure()) return;
  }
}

}  // namespace
}  // namespace vardune
