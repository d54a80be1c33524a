// Heap allocations counted by the benchmark program's own global operator
// new, reported per iteration next to the time.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>

namespace hx::bench {

struct AllocTotals {
  std::uint64_t count = 0;
  std::uint64_t bytes = 0;
};
AllocTotals AllocsSoFar();

// Taken before the timing loop; Report() after it adds the counters
// "allocs" and "alloc_bytes" per iteration (or per item when given).
class AllocCounter {
 public:
  AllocCounter() : start_(AllocsSoFar()) {}
  void Report(benchmark::State& state, std::int64_t perIteration = 1) const;

 private:
  AllocTotals start_;
};

}  // namespace hx::bench
