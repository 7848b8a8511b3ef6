#pragma once

#include <string_view>

namespace Brackwood {

/// The keys that the game can ask about. Letters and function keys are consecutive.
// clang-format off
enum class Key {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Escape,  ///< Also a phone's back button.
    Space, Return, Tab, Backspace, Delete,
    LeftArrow, RightArrow, UpArrow, DownArrow, Home, End,
    LeftShift, RightShift, LeftControl, RightControl,
};
// clang-format on

constexpr const char* EnumNames(Key) {
    return "None A B C D E F G H I J K L M N O P Q R S T U V W X Y Z F1 F2 F3 F4 F5 F6 F7 F8 F9 F10 F11 F12 "
           "Escape Space Return Tab Backspace Delete LeftArrow RightArrow UpArrow DownArrow Home End "
           "LeftShift RightShift LeftControl RightControl";
}

inline constexpr int kKeyCount = static_cast<int>(Key::RightControl) + 1;

/// The name that scenes use and players are shown: "F5", "Q", "LeftShift".
std::string_view KeyName(Key key);

}  // namespace Brackwood
