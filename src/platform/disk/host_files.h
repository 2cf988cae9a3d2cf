// Host files by their host paths, beneath the DOS paths: the one reader and the one safe save that
// the disk seam and the directories' own files share. For the platform only.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/disk/result.h"

namespace vardune {

// A regular file of at most `limit` bytes, read whole. A directory, a pipe or a device is
// kAccessDenied and a larger file kOutOfMemory; opening never waits for a pipe's writer.
Result<std::string> ReadHostFile(const std::filesystem::path& file, std::int64_t limit);

// Saves a file, or removes it when there are no bytes, as SaveFiles does (saving.cpp); the disk
// fault hook is asked under `name`.
Status SaveHostFile(const std::filesystem::path& file, const std::optional<std::string>& bytes,
                    std::string_view name);

}  // namespace vardune
