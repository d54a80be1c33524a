/*
 * Replaces the global operator new and delete so that each allocation made through them adds one
 * to a running count and its requested size to a byte total. AllocCounter keeps the totals from
 * its construction and later reports the growth, divided per iteration, as benchmark counters.
 * Frees are not counted.
 */
#include "alloc_count.h"

#include <cstdlib>
#include <new>

namespace {

// The benchmarks run on one thread; plain counters suffice.
std::uint64_t gCount = 0;
std::uint64_t gBytes = 0;

void* Allocate(std::size_t n) {
  ++gCount;
  gBytes += n;
  // A zero-byte request asks malloc for one byte so that a non-null pointer can be returned, but
  // it is counted as 0 bytes.
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t n) { return Allocate(n); }
void* operator new[](std::size_t n) { return Allocate(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
  try {
    // A failed attempt is still counted before the exception becomes a null return.
    return Allocate(n);
  } catch (...) {
    return nullptr;
  }
}
void* operator new[](std::size_t n, const std::nothrow_t& t) noexcept { return operator new(n, t); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace hx::bench {

AllocTotals AllocsSoFar() { return {gCount, gBytes}; }

void AllocCounter::Report(benchmark::State& state, std::int64_t perIteration) const {
  const AllocTotals now = AllocsSoFar();
  const double n = static_cast<double>(state.iterations()) * static_cast<double>(perIteration);
  // With no iterations or a non-positive perIteration, no counters are set and no division by zero
  // happens. For example, 5 iterations with perIteration 1080 and 10800 new allocations give
  // allocs = 2.
  if (n <= 0) return;
  state.counters["allocs"] = static_cast<double>(now.count - start_.count) / n;
  state.counters["alloc_bytes"] = static_cast<double>(now.bytes - start_.bytes) / n;
}

}  // namespace hx::bench
