/*
 * A xorshift generator whose four words of state all come from one seed. Both Range methods and
 * Value draw through NextUInt, so the same seed and the same order of calls repeat the same
 * results.
 */
#include "engine/Random.h"

#include <chrono>
#include <ctime>

namespace Engine {

void Random::Seed(std::uint32_t seed) {
    seed_ = seed;
    x_ = seed;
    // The added 1 keeps the state from being all zero, where xorshift would stay: seed 0 gives y_
    // = 1.
    y_ = x_ * 1812433253u + 1u;
    z_ = y_ * 1812433253u + 1u;
    w_ = z_ * 1812433253u + 1u;
}

std::uint32_t Random::SeedFromLocalClock() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    // Ticks of 100 ns from 0001-01-01 to the Unix epoch, then the local offset and the time.
    constexpr std::int64_t kEpochTicks = 621355968000000000LL;
    const std::int64_t sinceEpoch =
        duration_cast<nanoseconds>(now.time_since_epoch()).count() / 100;
    const std::int64_t ticks =
        kEpochTicks + sinceEpoch + static_cast<std::int64_t>(local.tm_gmtoff) * 10000000LL;
    return static_cast<std::uint32_t>(ticks & 0xffffffffLL);
}

std::uint32_t Random::NextUInt() {
    std::uint32_t t = x_ ^ (x_ << 11);
    x_ = y_;
    y_ = z_;
    z_ = w_;
    w_ = w_ ^ (w_ >> 19) ^ t ^ (t >> 8);
    return w_;
}

int Random::Range(int a, int b) {
    // An empty range draws nothing, so the sequence does not advance.
    if (b <= a) {
        return a;
    }
    // Widened so that the full int range does not overflow. Range(3, 7) has span 4 and gives 3 to
    // 6.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a);
    return static_cast<int>(a + static_cast<std::int64_t>(NextUInt() % span));
}

float Random::Value() {
    // Divided by the largest 23-bit number, so both 0 and 1 can come out.
    return static_cast<float>(NextUInt() & 0x7fffffu) / static_cast<float>(0x7fffffu);
}

float Random::Range(float a, float b) {
    return a + (b - a) * Value();
}

}  // namespace Engine
