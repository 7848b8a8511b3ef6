#pragma once

#include <optional>
#include <string>
#include <vector>

#include "state/day_phase.h"
#include "yardstick.h"

/// The game's own scenes, as a player sees them.
namespace Brackwood::ShippedViews {

struct View {
    std::string scene;
    /// The path of the object that holds its `Camera2DView`; empty for a scene without views.
    std::string path;
    /// Set in a scene that serves several phases of the day.
    std::optional<DayPhase> phase;
    double surveyedMilliseconds = 0;
};

/// Draws a few frames of every view of every scene of the build list, in every phase of the day where a scene has
/// them, and answers so many of those that took longest, the slowest first.
std::vector<View> FindBusiest(Yardstick& yardstick, std::size_t count);

/// All objects of the running scene, hidden ones too.
std::size_t CountObjects();

/// The scene of the build list with the most objects.
std::string FindLargestScene(Yardstick& yardstick);

/// Loads the view's scene, waits out its opening, and puts the main camera on the view.
void Open(Yardstick& yardstick, const View& view);

/// The longest frames of a walk through the game: each scene of the build list loaded, and each of its views gone to
/// by the game's own view change, with every frame drawn.
struct Walk {
    /// Outside the load itself, which the screen's black covers.
    double longestLoadSeconds = 0;
    double longestViewChangeSeconds = 0;
    std::string longestLoad;
    std::string longestViewChange;
    int frames = 0;
    /// Warnings and errors of the log, such as a picture that cannot be shown.
    std::vector<std::string> complaints;
};
Walk WalkThrough(Yardstick& yardstick);

}  // namespace Brackwood::ShippedViews
