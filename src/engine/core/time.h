#pragma once

#include <cstdint>

/// The three clocks: frame time (capped, then scaled), game time (its sum) and real time (neither).
namespace Brackwood::Time {

inline constexpr float kMaxFrameSeconds = 0.1f;

float Delta();
float RealDelta();
/// Seconds since the application started, as of this frame's start.
double Now();
double RealNow();
std::int64_t Frame();

float Scale();
/// Takes effect with the next frame.
void SetScale(float scale);

/// Begins a frame that comes `realSeconds` after the previous one.
void Advance(double realSeconds);

}  // namespace Brackwood::Time
