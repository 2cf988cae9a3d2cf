/*
 * Passes disk messages to one process-wide handler, or to standard error while none is set.
 */
#include "platform/disk/notices.h"

#include <iostream>
#include <set>

#include "platform/disk/files.h"

namespace vardune {
namespace {

// Built on first use, so static initializers elsewhere can already set it.
DiskNoticeHandler& Handler() {
  static DiskNoticeHandler handler;
  return handler;
}

}  // namespace

void SetDiskNoticeHandler(DiskNoticeHandler handler) { Handler() = std::move(handler); }

void TellUser(const std::string& text) {
  if (Handler()) {
    Handler()(text);
  } else {
    std::cerr << text << '\n';
  }
}

void TellUserOnce(const std::filesystem::path& directory, const std::string& text) {
  // Paths compare lexically: a relative and an absolute path to one directory count as two.
  static std::set<std::pair<std::filesystem::path, std::string>> told;
  if (told.emplace(directory, text).second) TellUser(text);
}

}  // namespace vardune
