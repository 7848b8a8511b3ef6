/*
 * Holds a scene's day and phase and shows or hides objects to match. A change passes through
 * `SetDayPhase`, which stores it and then broadcasts: first to listeners of the event, then to
 * each enabler in the world. An enabler turns the day and phase into a single bit and tests it
 * against its own mask. Enabling a manager broadcasts too, so objects are set right without any
 * change.
 */
#include "state/day_phase.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/scene/type.h"

namespace Brackwood {
namespace {

constexpr int kPhasesInADay = 4;

DayPhaseMask ReadMaskName(const Node& node) {
    using enum DayPhaseMask;
    constexpr const char* kNames =
        "Day1Morning Day1Afternoon Day1Evening Day1Night Day2Morning Day2Afternoon Day2Evening Day2Night "
        "Day3Morning Day3Afternoon Day3Evening Day3Night "
        "Never Day1All Day2All Day3All Days1And2All Days2And3All Always";
    // Must stay in the order of the names that follow "Day3Night" above, since a choice is turned
    // into a position here.
    constexpr std::array kCombined{Never, Day1All, Day2All, Day3All, Days1And2All, Days2And3All, Always};
    constexpr int kSingleBits = DayPhaseManager::kLastDay * kPhasesInADay;

    const int choice = ReadChoice(node, kNames);
    // With 12 single bits, "Day2Evening" is choice 6 and gives 1 << 6 = 64, while "Day1All" is
    // choice 13 and takes entry 1 of `kCombined`.
    return choice < kSingleBits ? static_cast<DayPhaseMask>(1 << choice) : kCombined.at(choice - kSingleBits);
}

}  // namespace

template <>
struct Codec<DayPhaseMask> {
    static void Read(const Node& node, Scope, DayPhaseMask& mask) {
        int bits = 0;
        if (node.IsScalar()) {
            bits = static_cast<int>(ReadMaskName(node));
        } else {
            // Names in a list add up, and an empty list leaves 0, which is `Never`.
            for (const Node& name : node.List()) bits |= static_cast<int>(ReadMaskName(name));
        }
        mask = static_cast<DayPhaseMask>(bits);
    }
};

void DayPhaseManager::Describe(Type<DayPhaseManager>& type) {
    using Self = DayPhaseManager;
    type.Field("currentDay", &Self::currentDay)
        .Field("currentPhase", &Self::currentPhase)
        .Field("disableDayPhaseManagerForDemo", &Self::disableDayPhaseManagerForDemo)
        .Operation("SetDay", &Self::SetDay)
        .Operation("SetPhase", &Self::SetPhase)
        .Operation("SetDayPhase", &Self::SetDayPhase);
}

Ref<DayPhaseManager> DayPhaseManager::Find() {
    return Instance ? Instance : World::FindFirst<DayPhaseManager>();
}

void DayPhaseManager::SetDay(int day) {
    SetDayPhase(day, currentPhase);
}

void DayPhaseManager::SetPhase(DayPhase phase) {
    SetDayPhase(currentDay, phase);
}

void DayPhaseManager::SetDayPhase(int day, DayPhase phase) {
    // The freeze stops changes only; `OnEnable` still broadcasts the values from the scene.
    if (disableDayPhaseManagerForDemo) return;
    day = std::clamp(day, kFirstDay, kLastDay);
    if (day == currentDay && phase == currentPhase) return;
    // Both values are stored before the broadcast, so a listener that reads them back from the
    // manager sees the new ones.
    currentDay = day;
    currentPhase = phase;
    ApplyAndBroadcast();
}

void DayPhaseManager::OnEnable() {
    Instance = this;
    ApplyAndBroadcast();
}

void DayPhaseManager::OnDisable() {
    // Another manager may have been enabled since, and its claim must stand.
    if (Instance == this) Instance = {};
}

void DayPhaseManager::ApplyAndBroadcast() {
    OnDayPhaseChanged.Raise(currentDay, currentPhase);
    // Inactive objects are included because an enabler switches off its own owner and could
    // otherwise never be reached to show it again.
    for (const auto& enabler : World::FindAll<DayPhaseEnabler>(Include::Inactive)) {
        if (enabler) enabler->ApplyFromManager(currentDay, currentPhase);
    }
}

void DayPhaseEnabler::Describe(Type<DayPhaseEnabler>& type) {
    type.Field("visibleWhen", &DayPhaseEnabler::visibleWhen);
}

DayPhaseMask DayPhaseEnabler::ToMask(int day, DayPhase phase) {
    if (day < DayPhaseManager::kFirstDay || day > DayPhaseManager::kLastDay) return DayPhaseMask::Never;
    if (phase < DayPhase::Morning || phase > DayPhase::Night) return DayPhaseMask::Never;
    // Day 2, Evening gives bit (2 - 1) * 4 + 2 = 6, the value 64 of `Day2Evening`.
    return static_cast<DayPhaseMask>(1 << ((day - 1) * kPhasesInADay + static_cast<int>(phase)));
}

void DayPhaseEnabler::ApplyFromManager(int day, DayPhase phase) {
    // `Always` is -1, with every bit set, so it matches any real phase; a day out of range yields
    // no bit and hides even that.
    Owner()->SetActive((static_cast<int>(ToMask(day, phase)) & static_cast<int>(visibleWhen)) != 0);
}

}  // namespace Brackwood
