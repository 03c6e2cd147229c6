#pragma once
// Counts the program's heap allocations, so a benchmark can report how many a frame makes.
// Replaces the global operator new: include it in one file of a benchmark program only.
#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace dm::bench {
inline std::atomic<long> g_allocations{0};
inline long Allocations() { return g_allocations.load(std::memory_order_relaxed); }
}  // namespace dm::bench

void* operator new(std::size_t size) {
    dm::bench::g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
