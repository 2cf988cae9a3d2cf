// The one-line prompts on the status rows. Each returns what the user accepted, or nothing after
// Esc; none of them changes Ui::DataPath or a name, so a cancelled dialogue changes nothing.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "toolkit/ui/choosers.h"
#include "toolkit/ui/directory_tree.h"
#include "toolkit/ui/ui.h"

namespace vardune {

// Whether a prompt offers to create a directory that does not exist.
enum class AllowCreatePath { kNo, kYes };

// " DATA PATH: " starting from Ui::DataPath, and " PATH: " starting from `path`. The result has its
// trailing backslash; Enter on an empty field accepts the path with which the prompt began.
std::optional<std::string> EditDataPath(const Ui& ui, std::string_view title,
                                        AllowCreatePath create = AllowCreatePath::kNo);
std::optional<std::string> EditPath(const Ui& ui, std::string_view path, std::string_view title,
                                    AllowCreatePath create = AllowCreatePath::kNo);

// An empty field gives "*.*", whichever key left it, Esc too.
std::optional<std::string> EditFileMask(const Ui& ui, std::string_view mask);

// Up to eight characters that a file name may hold; an empty field cancels.
std::optional<std::string> EditNewBaseName(const Ui& ui, std::string_view base_name);

// A typed path as the prompts hand it on: upper case, with its drive, one backslash between names
// and one behind the last. A path without a drive is in C:, whose root is the working directory.
std::string NormalizePath(std::string_view typed);

// Whether the directory exists by now; if not, the user has been told.
bool CheckOrCreatePath(const Ui& ui, std::string_view path, AllowCreatePath create);

// On row 25, for the drive of the path. Waits for a key.
void ShowFreeSpace(const Ui& ui, std::string_view path);

// The working directory.
std::string CurrentDirPath();

}  // namespace vardune
