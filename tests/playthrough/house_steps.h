#pragma once

#include <array>

#include "playthrough/chapter.h"
#include "state/day_phase.h"

/// What the four chapters that play in the house have in common.
namespace Brackwood::House {

inline constexpr const char* kScene = "DEMO_D1_Hallway";

/// Opens the house at that hour, as the card before it would.
std::function<void(Player&)> Open(DayPhase phase);
/// Holds once the item has reached the state.
std::function<bool()> Is(std::string item, std::string state);
StoryStep Take(std::string item, std::string thing);
StoryStep Use(std::string item, std::string place, std::string state = "Placed");
/// Slides the three knobs of a lockbox. `zero` is the height of the first notch in its view.
void Dial(Player& player, const std::string& view, float zero, std::array<int, 3> code);
/// Plays the chapter from its beginning, and stops before the named step.
void PlayUpTo(Player& player, const Chapter& chapter, const std::string& step);

}  // namespace Brackwood::House
