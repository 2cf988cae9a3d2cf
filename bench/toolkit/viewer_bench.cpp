// The viewer should open a report of any length at once, in memory that does not grow with it.
#include <benchmark/benchmark.h>

#include "heap/heap_use.h"
#include "support/scratch_drive.h"
#include "support/scripted_user.h"
#include "toolkit/text/texts.h"
#include "toolkit/ui/viewer.h"

namespace vardune {
namespace {

// About 108 MB: lines of 80 characters.
void WriteLargeFile(const ScratchDrive& drive) {
  std::string bytes;
  constexpr int kLines = 1'350'000;
  bytes.reserve(kLines * 82);
  for (int number = 1; number <= kLines; ++number) {
    bytes += PadRight("Line " + std::to_string(number), 80) + "\r\n";
  }
  drive.Write("LARGE.TXT", bytes);
}

// Opens the file, goes to its end and leaves; also reports the most heap held meanwhile.
void ViewLargeFile(benchmark::State& state) {
  const ScratchDrive drive;
  WriteLargeFile(drive);
  const Ui ui{.DataPath = "C:\\"};
  const std::size_t before = HeapInUse();
  ResetHeapPeak();
  for (auto _ : state) {
    const ScriptedUser user("key Enter Ctrl-End Esc");
    ViewTextFile(ui, "LARGE.TXT");
  }
  state.counters["heap_MB"] = static_cast<double>(HeapPeak() - before) / (1 << 20);
}
BENCHMARK(ViewLargeFile)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vardune
