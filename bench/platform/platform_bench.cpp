// The first screen should be up within 50 ms, and a key answered within a frame of 16 ms.
#include <benchmark/benchmark.h>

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

}  // namespace
}  // namespace vardune
