#pragma once

#include "engine/core/component.h"

namespace Brackwood {

class Sprite;
class SpriteRenderer;

/// Swaps a sprite for a random one, and back.
class SpriteRandomizer : public Component {
public:
    static void Describe(Type<SpriteRandomizer>& type);

    void RandomizeSprite();
    void ResetSprite();

    std::vector<Ref<Sprite>> spriteOtions;
    Ref<SpriteRenderer> targetSpriteRenderer;
    bool randomizeOnStart = false;
    /// Its object is shown by a swap and hidden by a reset.
    bool showAndHide = false;

private:
    void OnStart() override;

    Ref<Sprite> originalSprite;
};

/// Gives renderers one sprite out of a list.
class SetSprite : public Component {
public:
    static void Describe(Type<SetSprite>& type);

    void SetSpriteFromList(int index);

    std::vector<Ref<Sprite>> spriteOptions;
    std::vector<Ref<SpriteRenderer>> spriteRenderers;
};

/// Gives renderers one colour out of a list.
class SetSpriteColor : public Component {
public:
    static void Describe(Type<SetSpriteColor>& type);

    void SetColor(int index);

    std::vector<Color> colorOptions;
    std::vector<Ref<SpriteRenderer>> spriteRenderers;
};

}  // namespace Brackwood
