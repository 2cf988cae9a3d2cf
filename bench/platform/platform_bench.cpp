// The first screen should be up within 50 ms, and a key answered within a frame of 16 ms. Each
// lookup of a study's file in a folder of long names lists and names the folder afresh: some
// tenths of a millisecond for a few studies, some milliseconds for hundreds.
#include <benchmark/benchmark.h>

#include "platform/disk/files.h"
#include "platform/hosts/window_picture.h"
#include "platform/rendering.h"
#include "support/program_run.h"

namespace vardune {
namespace {

void FirstScreen(benchmark::State& state) {
  ScratchDrive drive;
  for (auto _ : state) {
    if (!RunProgram(drive, "tanbrik", "").IsWaiting()) state.SkipWithError("it did not start");
  }
}
BENCHMARK(FirstScreen)->UseRealTime()->Unit(benchmark::kMillisecond);

void WindowFrame(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(FillWindow(RenderDisplay(TheDisplay()), {}, 1280, 960));
  }
}
BENCHMARK(WindowFrame)->Unit(benchmark::kMillisecond);

// A field season of long-named studies, each with its raw file, all of them remembered.
void StudyInAFolderOfLongNames(benchmark::State& state) {
  ScratchDrive drive;
  for (int study = 0; study < state.range(0); ++study) {
    const std::string name = "tallow survey " + std::to_string(study);
    drive.Write(name + ".vdk", "");
    drive.Write(name + ".kwz", "");
  }
  BindAliases("TALLOW~1.VDK");
  for (auto _ : state) benchmark::DoNotOptimize(ReadFile("TALLOW~9.KWZ"));
}
BENCHMARK(StudyInAFolderOfLongNames)->Arg(10)->Arg(500)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vardune
