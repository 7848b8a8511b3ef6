#pragma once

namespace Brackwood {

enum class E_InteractionMode { NotInteracting, Interacting, Disabled, Cutscene, ZoomLocked, Paused, Undetermined };
constexpr const char* EnumNames(E_InteractionMode) {
    return "NotInteracting Interacting Disabled Cutscene ZoomLocked Paused Undetermined";
}

/// What a press means. `Rotate` drags the camera.
enum class E_Action { Interact, Zooming, ZoomIn, ZoomOut, Rotate, Undetermined };

/// Bit flags. While any is set, presses reach neither the room nor the inventory.
enum class E_UIBlockReason { None = 0, Menu = 1, EndScreen = 2, TitleTransition = 4, DebugMenu = 8 };
constexpr E_UIBlockReason operator|(E_UIBlockReason a, E_UIBlockReason b) {
    return static_cast<E_UIBlockReason>(static_cast<int>(a) | static_cast<int>(b));
}

}  // namespace Brackwood
