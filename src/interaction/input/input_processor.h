#pragma once

#include <vector>

#include "engine/core/component.h"

namespace Brackwood {

/// A press that is being held.
struct ClickInput {
    static constexpr int kNoFinger = -1;

    int FingerId = 0;
    /// Real seconds.
    double StartTime = 0;
    Vec2 StartPosition{0};
};

/// Turns touches into presses and releases, one press at a time. Positions are screen pixels.
class InputProcessor : public Component {
public:
    using ProcessClickEvent = Event<Vec2>;
    using DoubleClickEvent = Event<Vec2>;
    /// The point, the real seconds since the press, and the pixels from where it began.
    using ClickReleaseEvent = Event<Vec2, float, float>;

    static void Describe(Type<InputProcessor>& type);
    static inline Ref<InputProcessor> instance;

    /// Whether a release ends a press that was short and stayed in place.
    static bool IsTap(float duration, float distance);

    void ProcessClick(Vec2 position, int id);
    void Release(Vec2 position, int id);

    /// The pointer's travel since the last frame; zero on the frame of a press.
    Vec2 GetDeltaPosition() const;
    Vec2 GetPointerPosition() const { return currentFramePointerPosition; }
    Vec2 GetLastFramePointerPosition() const { return lastFramePointerPosition; }
    const std::vector<ClickInput>& GetClickInputs() const { return clickInputs; }
    /// Real seconds since the latest press.
    float GetClickDuration() const;

    ProcessClickEvent onProcessClick;
    /// Comes before `onProcessClick` of the same press.
    DoubleClickEvent onDoubleClick;
    ClickReleaseEvent onClickRelease;

    float doubleClickTime = 0.2f;
    /// Keeps its last value while no finger is down.
    Vec2 currentFramePointerPosition{0};

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnApplicationFocus(bool focused) override;

    double lastClickTime = 0;
    Vec2 lastFramePointerPosition{0};
    bool isClickedThisFrame = false;
    bool isReleasing = false;
    std::vector<ClickInput> clickInputs;
};

}  // namespace Brackwood
