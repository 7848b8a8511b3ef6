#pragma once

#include <span>
#include <string>

#include "engine/core/maths.h"
#include "engine/platform/key.h"

namespace Brackwood {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

/// A finger on the screen, or the mouse while its primary button is held.
struct Touch {
    int fingerId = 0;  ///< The lowest number that was free when it came down.
    Vec2 position{};   ///< Pixels from the bottom left.
    TouchPhase phase = TouchPhase::Began;

    bool IsLifted() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
};

/// What the player did since the last frame. The answers stay the same for the whole frame, and a press and its
/// release never fall into the same one.
namespace Input {

/// Oldest first. A lifted finger is still listed on the frame of its lifting. Losing focus cancels every touch.
std::span<const Touch> Touches();
int TouchCount();
/// While this is off, a finger that comes down beside another is ignored. It starts on.
void SetMultiTouchEnabled(bool enabled);

/// Where the mouse or finger 0 was last seen, in pixels from the bottom left.
Vec2 MousePosition();
/// Whether the primary mouse button, which is also finger 0, is down, came down or went up in this frame.
bool MouseHeld();
bool MousePressed();
bool MouseReleased();
/// Notches that the wheel turned in this frame; negative is towards the player.
float ScrollDelta();

bool KeyHeld(Key key);
/// The key came down in this frame.
bool KeyPressed(Key key);
/// As KeyPressed, and again each time the held key repeats.
bool KeyRepeated(Key key);

/// The UTF-8 text typed in this frame. It came after this frame's key presses.
const std::string& TypedText();
/// Text is only typed while this is on; a phone shows its keyboard.
void SetTextEntry(bool active);
bool IsTextEntryActive();

}  // namespace Input
}  // namespace Brackwood
