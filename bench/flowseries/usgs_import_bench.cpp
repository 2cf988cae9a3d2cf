// The heap that reading a long USGS file holds before the options box: 9,000 one-day tables of as
// many water years (the most that the years of four digits allow), and 400,000 such tables
// whose years come round again, which are refused at the first repeated year.
#include <benchmark/benchmark.h>

#include <string>

#include "flowseries/lib/usgs_import.h"
#include "heap/heap_use.h"

namespace vardune::flowseries {
namespace {

std::string OneDayTables(int count) {
  std::string text;
  for (int table = 0; table < count; ++table) {
    text += "WATER YEAR " + std::to_string(1000 + table % 9000) + "\nDAY OCT\n 1 5\n";
  }
  return text;
}

void DecodeOneDayTables(benchmark::State& state) {
  const std::string text = OneDayTables(static_cast<int>(state.range(0)));
  const std::size_t before = HeapInUse();
  ResetHeapPeak();
  benchmark::DoNotOptimize(DecodeUsgsRecord(text));
  state.counters["heap_MB"] = static_cast<double>(HeapPeak() - before) / (1 << 20);
  state.counters["file_MB"] = static_cast<double>(text.size()) / (1 << 20);
  for (auto _ : state) benchmark::DoNotOptimize(DecodeUsgsRecord(text));
}
BENCHMARK(DecodeOneDayTables)->Arg(9000)->Arg(400000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vardune::flowseries
