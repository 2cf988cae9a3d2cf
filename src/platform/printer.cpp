#include "platform/printer.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <tuple>
#include <vector>

#include "platform/disk/files.h"
#include "platform/printed_page.h"

namespace vardune {
namespace {

const std::string kFolder = "C:\\PRINTER";

// Another program may make it at the same moment.
Status MakeFolder() {
  if (DirectoryExists(kFolder)) return {};
  const Status made = MakeDirectory(kFolder);
  return made || DirectoryExists(kFolder) ? Status{} : made;
}

// Programs that print at once may take the same number; the one that comes second takes the next.
constexpr int kNumbersToTry = 1000;

// One more than the highest in the folder.
int NextJobNumber(const std::vector<FileInfo>& files) {
  int highest = 0;
  for (const FileInfo& file : files) {
    int number = 0;
    std::from_chars(file.Name.data(), file.Name.data() + file.Name.size(), number);
    highest = std::max(highest, number);
  }
  return highest + 1;
}

// "0001", "0002", ...
std::string JobName(int number) {
  constexpr std::size_t kDigits = 4;
  const std::string digits = std::to_string(number);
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
  const std::optional<Image> page = DecodePrintedPage(bytes);
  const int first = NextJobNumber(*earlier);
  // The job's .PRN takes its number, never replacing another's; its picture follows.
  for (int number = first; number < first + kNumbersToTry; ++number) {
    const std::string job = kFolder + "\\" + JobName(number);
    const Status saved = SaveNewFile(job + ".PRN", bytes);
    if (!saved && FileExists(job + ".PRN")) continue;
    if (!saved) return saved.Error();
    if (!page) return PrintedFiles{job + ".PRN"};
    const Status drawn = SaveFile(job + ".PNG", EncodePng(*page));
    if (!drawn) {
      std::ignore = RemoveFile(job + ".PRN");  // A job is printed whole or not at all.
      return drawn.Error();
    }
    return PrintedFiles{job + ".PRN", job + ".PNG"};
  }
  return ErrorCode::kDirectoryFull;
}

}  // namespace vardune
