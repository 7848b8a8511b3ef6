#pragma once

#include "engine/core/component.h"

namespace Brackwood {

enum class DayPhase { Morning, Afternoon, Evening, Night };
constexpr const char* EnumNames(DayPhase) {
    return "Morning Afternoon Evening Night";
}

/// One bit for each phase of each day. A scene writes a name, or a list of them.
// clang-format off
enum class DayPhaseMask {
    Never = 0,
    Day1Morning = 1, Day1Afternoon = 2, Day1Evening = 4, Day1Night = 8,
    Day2Morning = 16, Day2Afternoon = 32, Day2Evening = 64, Day2Night = 128,
    Day3Morning = 256, Day3Afternoon = 512, Day3Evening = 1024, Day3Night = 2048,
    Day1All = 15, Day2All = 240, Day3All = 3840, Days1And2All = 255, Days2And3All = 4080,
    Always = -1,
};
// clang-format on

/// The day and phase of a scene that serves for several of them.
class DayPhaseManager : public Component {
public:
    static constexpr int kFirstDay = 1;
    static constexpr int kLastDay = 3;

    static void Describe(Type<DayPhaseManager>& type);
    /// The one that was enabled last.
    static inline Ref<DayPhaseManager> Instance;
    /// `Instance`, or else the first one in the scene.
    static Ref<DayPhaseManager> Find();

    int CurrentDay() const { return currentDay; }
    DayPhase CurrentPhase() const { return currentPhase; }

    void SetDay(int day);
    void SetPhase(DayPhase phase);
    void SetDayPhase(int day, DayPhase phase);

    Event<int, DayPhase> OnDayPhaseChanged;

    /// Freezes the day and phase at the values that the scene gives them.
    bool disableDayPhaseManagerForDemo = true;

private:
    void OnEnable() override;
    void OnDisable() override;

    void ApplyAndBroadcast();

    int currentDay = kFirstDay;
    DayPhase currentPhase = DayPhase::Morning;
};

/// Shows its object only on certain days and phases.
class DayPhaseEnabler : public Component {
public:
    static void Describe(Type<DayPhaseEnabler>& type);
    /// `Never` for a day or phase that does not exist.
    static DayPhaseMask ToMask(int day, DayPhase phase);

    void ApplyFromManager(int day, DayPhase phase);

    DayPhaseMask visibleWhen = DayPhaseMask::Always;
};

}  // namespace Brackwood
