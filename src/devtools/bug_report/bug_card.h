#pragma once

#include <optional>
#include <string>

#include "state/day_phase.h"

namespace Brackwood {

/// Where and when in the story a bug was seen.
struct BugPlace {
    struct Moment {
        int day = 1;
        DayPhase phase = DayPhase::Morning;
    };

    static BugPlace Current();

    /// Such as "[1_M]" or "[HW_1_E]"; empty when nothing tells the day.
    std::string TitlePrefix() const;
    std::string LevelContext() const;

    std::string scene;
    std::string view;
    std::string node;
    std::optional<Moment> moment;
};

/// A report in the words of a card.
struct BugCard {
    std::string Title() const;
    std::string Description() const;

    std::string typedTitle;
    std::string typedDescription;
    std::string frequency;
    std::string reporter;
    BugPlace place;
};

}  // namespace Brackwood
