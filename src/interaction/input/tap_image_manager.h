#pragma once

#include <array>

#include "engine/core/component.h"

namespace Brackwood {

class UICanvas;
class UIImage;
class UIRect;

/// Answers every tap with a ring that spreads and fades.
class TapImageManager : public Component {
public:
    static void Describe(Type<TapImageManager>& type);

    std::string FindFault() const override;

    /// Used in turn. Each has a `UIImage` and is anchored at the bottom left.
    std::vector<Ref<UIRect>> tapImages;

private:
    static constexpr size_t kMostRings = 5;

    void OnStart() override;
    void Tapped(Vec2 screenPoint, float duration, float distance);
    Routine Ring(Ref<UIImage> image);

    Ref<UICanvas> myCanvas;
    std::array<RoutineHandle, kMostRings> myTapRoutines;
    size_t routineIndex = 0;
};

}  // namespace Brackwood
