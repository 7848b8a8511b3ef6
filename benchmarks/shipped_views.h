#pragma once

#include <optional>
#include <string>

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
/// them, and answers the one that took longest.
View FindBusiest(Yardstick& yardstick);

/// The scene of the build list with the most objects.
std::string FindLargestScene(Yardstick& yardstick);

/// Loads the view's scene, waits out its opening, and puts the main camera on the view.
void Open(Yardstick& yardstick, const View& view);

}  // namespace Brackwood::ShippedViews
