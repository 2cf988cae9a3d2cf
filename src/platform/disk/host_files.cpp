/*
 * Reads a regular file whole through one descriptor, checking type and size by fstat on the open
 * file itself, so that another file taking the name meanwhile changes nothing.
 */
#include "platform/disk/host_files.h"

#include <sys/stat.h>

#include <array>
#include <cerrno>

#include "platform/disk/descriptor.h"
#include "platform/disk/host_paths.h"

namespace vardune {

Result<std::string> ReadHostFile(const std::filesystem::path& file, std::int64_t limit) {
  const Descriptor handle(file, O_RDONLY | O_NONBLOCK);
  if (!handle) return ErrorOfHost(errno);
  struct stat status {};
  if (fstat(handle.Number(), &status) != 0) return ErrorOfHost(errno);
  if (!S_ISREG(status.st_mode)) return ErrorCode::kAccessDenied;
  if (status.st_size > limit) return ErrorCode::kOutOfMemory;

  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(status.st_size));
  std::array<char, 1 << 16> block;
  // A failed read gives -1 and so enters the loop; 0, the end of the file, ends it. The size from
  // fstat serves only as a first reservation.
  while (const ssize_t count = read(handle.Number(), block.data(), block.size())) {
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return ErrorOfHost(errno);
    bytes.append(block.data(), static_cast<std::size_t>(count));
    // A file that grows while it is read is read no further than its limit.
    if (static_cast<std::int64_t>(bytes.size()) > limit) return ErrorCode::kOutOfMemory;
  }
  return bytes;
}

}  // namespace vardune
