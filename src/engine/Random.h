#pragma once
// The one uniform random source of a run (xorshift128). Integer draws are in [a, b); float draws
// in [a, b], both ends included. Seeded from the local clock like the game always was, or from an
// explicit seed so that a game replays exactly.
#include <cstdint>

namespace Engine {

class Random {
public:
    Random() { Seed(1); }
    explicit Random(std::uint32_t seed) { Seed(seed); }

    void Seed(std::uint32_t seed);
    // The low 32 bits of the local date and time in 100-nanosecond ticks since the year 1.
    static std::uint32_t SeedFromLocalClock();

    // Uniform integer from a up to but not including b; a when b <= a.
    int Range(int a, int b);
    // Uniform float from a to b, both included.
    float Range(float a, float b);
    // Uniform float in [0, 1].
    float Value();
    std::uint32_t NextUInt();

    std::uint32_t LastSeed() const { return seed_; }

private:
    std::uint32_t x_ = 0, y_ = 0, z_ = 0, w_ = 0;
    std::uint32_t seed_ = 0;
};

}  // namespace Engine
