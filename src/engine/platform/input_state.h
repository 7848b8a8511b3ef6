#pragma once

#include <bitset>
#include <string>
#include <vector>

#include "engine/platform/input.h"
#include "engine/platform/platform_event.h"

namespace Brackwood {

/// Deals the platform's events out to frames, and holds what Input reports for the current one.
class InputState {
public:
    void Queue(const PlatformEvent& event);
    /// Takes queued events in order, up to the first that would hide an earlier one from the game.
    void BeginFrame();

    /// Finger 0, if it is listed in this frame.
    const Touch* PrimaryTouch() const;

    std::vector<Touch> touches;
    Vec2 mousePosition{};
    float scrollDelta = 0;
    std::bitset<kKeyCount> heldKeys;
    std::bitset<kKeyCount> pressedKeys;
    std::bitset<kKeyCount> repeatedKeys;
    std::string typedText;
    bool multiTouch = true;
    bool textEntry = false;

private:
    void ForgetLastFrame();
    /// Each answers false when its event has to wait for the next frame.
    bool Take(const RawPointer& event);
    bool Take(const RawKey& event);
    bool Take(const RawWheel& event);
    bool Take(const RawText& event);
    bool Take(const FocusChange& event);
    static bool Take(const PauseChange&) { return true; }
    static bool Take(const QuitRequest&) { return true; }
    Touch* BeginTouch(const RawPointer& event);
    Touch* FindTouch(std::int64_t pointer);
    bool TouchBeganOrEnded() const;

    std::vector<PlatformEvent> queue;
    std::vector<std::int64_t> touchPointers;  ///< The platform's number for each of `touches`.
};

}  // namespace Brackwood
