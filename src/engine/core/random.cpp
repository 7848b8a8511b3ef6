/*
 * Draws floats, integers and identifiers from one shared 64-bit generator, so a draw of one kind
 * shifts the later results of the others.
 */
#include "engine/core/random.h"

#include <fmt/format.h>

#include <random>

#include "engine/core/service.h"

namespace Brackwood::Random {
namespace {

std::mt19937_64& Source() {
    return Service<std::mt19937_64>();
}

}  // namespace

void Seed(std::uint64_t seed) {
    Source().seed(seed);
}

float Value() {
    // 24 bits fit a float exactly, so both 0 and 1 can come up.
    constexpr std::uint32_t kSteps = (1 << 24) - 1;
    return static_cast<float>(Source()() & kSteps) / kSteps;
}

float Range(float from, float to) {
    return LerpUnclamped(from, to, Value());
}

float Range(Vec2 range) {
    return Range(range.x, range.y);
}

int Range(int from, int to) {
    // The distribution includes its upper end: Range(0, 3) gives 0, 1 or 2.
    return to <= from ? from : std::uniform_int_distribution(from, to - 1)(Source());
}

std::string Guid() {
    const std::uint64_t high = Source()();
    const std::uint64_t low = Source()();
    // The fixed 4 and the 0x8000 above 14 random bits mark a version 4 UUID.
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, (high >> 16) & 0xffff, high & 0xfff,
                       0x8000 | (low >> 50), low & 0xffffffffffff);
}

}  // namespace Brackwood::Random
