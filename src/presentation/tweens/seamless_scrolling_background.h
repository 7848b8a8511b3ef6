#pragma once

#include "engine/core/component.h"

namespace Brackwood {

class SpriteRenderer;

/// Scrolls two stacked sprites, and puts each back on top once it has passed below a line.
class SeamlessScrollingBackground : public Component {
public:
    static void Describe(Type<SeamlessScrollingBackground>& type);

    float scrollSpeed = 1;
    Vec2 scrollDirection{0, -1};
    float thresholdY = -10;
    /// Both have their pivots in the middle.
    Ref<SpriteRenderer> spriteRenderer1;
    Ref<SpriteRenderer> spriteRenderer2;

private:
    void OnCreate() override;
    void OnUpdate() override;

    float imageHeight1 = 0;
    float imageHeight2 = 0;
    float baseX1 = 0;
    float baseX2 = 0;
};

}  // namespace Brackwood
