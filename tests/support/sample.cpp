/*
 * Fills a test's drive with the built sample, or with a hand-off file of CR LF lines: the folder,
 * the base name, the data file's path and, if given, the position.
 */
#include "support/sample.h"

#include "support/folders.h"

namespace vardune {

void CopySample(const ScratchDrive& drive) {
  using std::filesystem::copy_options;
  std::filesystem::copy(BuildFolder() / "sample", drive.Root(),
                        copy_options::recursive | copy_options::overwrite_existing);
}

void HandOver(const ScratchDrive& drive, std::string_view base_name, std::string_view position) {
  const std::string name(base_name);
  std::string lines = "C:\\\r\n" + name + "\r\nC:\\" + name + ".VDK\r\n";
  if (!position.empty()) lines.append(position).append("\r\n");
  drive.Write("!VARD!.ACT", lines);
}

}  // namespace vardune
