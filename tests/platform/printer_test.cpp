/*
 * Checks that printed jobs land as numbered files in a scratch folder and that a job's graphics
 * escapes decode to rows of pixels. The Printer tests go through the disk, while the PrintedPage
 * tests hand bytes straight to the decoder. The last test forks, so it judges the children by
 * their exit statuses and files.
 */
#include "platform/printer.h"

#include <gmock/gmock.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <set>

#include "platform/printed_page.h"
#include "support/scratch_drive.h"

namespace vardune {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

TEST(Printer, NumbersJobsAndDrawsOnlyGraphics) {
  ScratchDrive drive;
  drive.Write("PRINTER/0007.PRN", "earlier");
  ASSERT_TRUE(PrinterReady());
  ASSERT_TRUE(PrintJob("Report\r\n\f"));
  ASSERT_TRUE(PrintJob("\x1B*b1W\x80"));
  EXPECT_EQ(drive.Read("PRINTER/0008.PRN"), "Report\r\n\f");
  EXPECT_FALSE(drive.Has("PRINTER/0008.PNG"));
  EXPECT_TRUE(drive.Read("PRINTER/0009.PNG").starts_with("\x89PNG"));
}

TEST(Printer, IsNotReadyWhenItsFolderCannotBeMade) {
  ScratchDrive drive;
  drive.Write("PRINTER", "a file in the way");
  EXPECT_FALSE(PrinterReady());
  EXPECT_FALSE(PrintJob("Report"));
}

TEST(PrintedPage, LaserRowsRunDownThePageAndMayHoldEscapes) {
  // The count before W decides what is data: the first row's one byte is 0x1B itself, 00011011,
  // and the second row's is 0x80. The literal is split because E is a hex digit and would join the
  // escape before it.
  const auto page = DecodePrintedPage(
      "\x1B"
      "E\x1B*t100R\x1B*r1A\x1B*b01W\x1B\x1B*b01W\x80\x1B*rB\f");
  ASSERT_TRUE(page);
  EXPECT_EQ(page->Width, 8);
  EXPECT_THAT(page->Pixels, ElementsAre(0, 0, 0, 1, 1, 0, 1, 1,  //
                                        1, 0, 0, 0, 0, 0, 0, 0));
}

TEST(PrintedPage, MatrixBytesAreColumnsOfEightPins) {
  // The s suffix keeps the zero byte, the high half of the column count 2. Bit 7 is the top pin:
  // 0x80 lights row 0 of column 0, and 0x03 rows 6 and 7 of column 1.
  const auto page = DecodePrintedPage(
      "\x1B"
      "3\x18\r\n\x1BK\x02\x00\x80\x03"s);
  ASSERT_TRUE(page);
  EXPECT_EQ(page->Width, 2);
  EXPECT_THAT(page->Pixels, ElementsAre(1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1));
}

TEST(PrintedPage, BrokenGraphicsGiveNoPage) {
  for (const char* job : {"\x1B", "\x1BK\x01", "\x1B*b", "\x1B*b99999999999999999999W"}) {
    EXPECT_FALSE(DecodePrintedPage(job));
  }
}

}  // namespace
}  // namespace vardune

namespace vardune {
namespace {

// Three programs printing in one working directory at once: every job keeps a file of its own.
TEST(Printer, ProgramsPrintingAtOnceReplaceNoJob) {
  ScratchDrive drive;
  constexpr int kPrograms = 3;
  constexpr int kJobs = 25;
  std::vector<pid_t> children;
  for (int program = 0; program < kPrograms; ++program) {
    const pid_t child = fork();
    if (child == 0) {
      bool all = true;
      for (int job = 0; job < kJobs; ++job) {
        all = PrintJob("program " + std::to_string(program) + " job " + std::to_string(job)) && all;
      }
      // _exit runs no destructors, so a child that is done does not tear down the drive its
      // siblings still print on.
      _exit(all ? 0 : 1);
    }
    children.push_back(child);
  }
  for (const pid_t child : children) {
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  // The job texts all differ, so 75 distinct contents mean that no job overwrote another.
  std::set<std::string> printed;
  for (const auto& entry : std::filesystem::directory_iterator(drive.Root() / "PRINTER")) {
    printed.insert(drive.Read("PRINTER/" + entry.path().filename().string()));
  }
  EXPECT_EQ(printed.size(), std::size_t{kPrograms * kJobs});
}

}  // namespace
}  // namespace vardune
