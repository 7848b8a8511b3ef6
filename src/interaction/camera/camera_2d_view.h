#pragma once

#include "engine/core/component.h"

namespace Brackwood {

/// `Forward` and `Back` lead to no neighbour: they go with a named view, and choose how the camera settles.
enum class E_ViewDirection { Left, Right, Up, Down, Forward, Back, None };
constexpr const char* EnumNames(E_ViewDirection) {
    return "Left Right Up Down Forward Back None";
}

/// A place where the camera stands, and the views next to it.
class Camera2DView : public Component {
public:
    static void Describe(Type<Camera2DView>& type);

    Ref<Camera2DView> Neighbour(E_ViewDirection direction) const;
    /// The view that a load opens on in place of this one: itself, the first of its fallbacks that allows it, or none.
    Ref<Camera2DView> FindRestorableView();

    bool AllowRestoreFromSave() const { return allowRestoreFromSave; }
    Ref<Camera2DView> LoadFallbackView() const { return loadFallbackView; }
    bool IsBeginOrEndView() const { return isBeginOrEndView; }

    Ref<Camera2DView> leftView;
    Ref<Camera2DView> rightView;
    Ref<Camera2DView> upView;
    Ref<Camera2DView> downView;
    bool allowRestoreFromSave = true;
    Ref<Camera2DView> loadFallbackView;
    /// Only a mark for whoever reads the scene.
    bool isBeginOrEndView = false;
};

}  // namespace Brackwood
