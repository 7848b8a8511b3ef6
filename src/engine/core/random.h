#pragma once

#include <cstdint>
#include <string>

#include "engine/core/maths.h"

namespace Brackwood::Random {

void Seed(std::uint64_t seed);

/// Both ends included; they may come in either order.
float Range(float from, float to);
/// From `range.x` to `range.y`.
float Range(Vec2 range);
/// `to` excluded; `from` when the range is empty.
int Range(int from, int to);
/// 0..1.
float Value();
/// 36 characters: lower-case hexadecimal groups 8-4-4-4-12.
std::string Guid();

}  // namespace Brackwood::Random
