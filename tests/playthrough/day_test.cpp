/*
 * Strings the steps of the day's seven chapters into one that opens as the intro does, and plays
 * it whole.
 */
#include "playthrough/chapters.h"

namespace Brackwood {

Chapter WholeDay() {
    Chapter day{"WholeDay", Intro().begin, {}};
    for (const auto chapter : {Intro, Arrival, Breakfast, Berthold, Afternoon, Evening, Night})
        std::ranges::copy(chapter().steps, std::back_inserter(day.steps));
    return day;
}

INSTANTIATE_TEST_SUITE_P(WholeDay, Playthrough, OnEveryDevice(WholeDay), RunName);

}  // namespace Brackwood
