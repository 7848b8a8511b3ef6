#pragma once

#include "engine/core/component.h"

namespace Brackwood {

class SpriteRenderer;

/// Sharpens its object's sprite when that is drawn much smaller than it was painted.
class CustomMipLevel : public Component {
public:
    static void Describe(Type<CustomMipLevel>& type);

    float mipLevel = -0.5f;

private:
    void OnStart() override;

    /// Painted pixels to a screen pixel; -1 when there is nothing to measure.
    float Shrinkage() const;

    Ref<SpriteRenderer> spriteRenderer;
};

}  // namespace Brackwood
