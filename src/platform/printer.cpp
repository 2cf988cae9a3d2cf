#include "platform/printer.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <vector>

#include "platform/disk/files.h"
#include "platform/printed_page.h"

namespace vardune {
namespace {

const std::string kFolder = "C:\\PRINTER";

Status MakeFolder() { return DirectoryExists(kFolder) ? Status{} : MakeDirectory(kFolder); }

// "0001", "0002", ...: one more than the highest in the folder, so no job replaces another.
std::string NextJobName(const std::vector<FileInfo>& files) {
  constexpr std::size_t kDigits = 4;
  int highest = 0;
  for (const FileInfo& file : files) {
    int number = 0;
    std::from_chars(file.Name.data(), file.Name.data() + file.Name.size(), number);
    highest = std::max(highest, number);
  }
  const std::string digits = std::to_string(highest + 1);
  return std::string(kDigits - std::min(kDigits, digits.size()), '0') + digits;
}

}  // namespace

bool PrinterReady() {
  const std::string probe = kFolder + "\\READY.TMP";
  return MakeFolder() && SaveFile(probe, "") && RemoveFile(probe);
}

Result<PrintedFiles> PrintJob(std::string_view bytes) {
  if (const Status made = MakeFolder(); !made) return made.Error();
  const Result<std::vector<FileInfo>> earlier = FindEntries(kFolder + "\\*.*");
  if (!earlier) return earlier.Error();
  const std::string job = kFolder + "\\" + NextJobName(*earlier);
  std::vector<FileChange> files = {{job + ".PRN", std::string(bytes)}};
  if (const std::optional<Image> page = DecodePrintedPage(bytes)) {
    files.push_back({job + ".PNG", EncodePng(*page)});
  }
  if (const Status saved = SaveFiles(files); !saved) return saved.Error();
  PrintedFiles names;
  for (const FileChange& file : files) names.push_back(file.Path);
  return names;
}

}  // namespace vardune
