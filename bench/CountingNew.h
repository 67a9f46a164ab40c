#pragma once
// Counts the program's allocations, for the benchmarks that report how many a game step makes
// (the per-frame and per-minute paths should make none). It replaces the global operator new and
// delete, so a benchmark program includes it from its one source file only.
#include <atomic>
#include <cstdlib>
#include <new>

inline std::atomic<long long> allocations{0};

// The counting operator new hands out malloc memory and its deletes free it; GCC cannot see that
// they pair up once they are inlined into the benchmark library's own code.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
    ++allocations;
    if (void* p = std::malloc(size ? size : 1)) {
        return p;
    }
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
