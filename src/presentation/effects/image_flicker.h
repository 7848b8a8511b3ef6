#pragma once

#include "engine/core/component.h"
#include "engine/tween/tween.h"

namespace Brackwood {

class UIImage;

/// Flickers, flashes or fades the full-screen image on its object.
class ImageFlicker : public Component {
public:
    static void Describe(Type<ImageFlicker>& type);
    static inline Ref<ImageFlicker> instance;

    /// Leaves the image invisible.
    void DoFlicker(float duration);
    /// The count stays for later flickers.
    void DoFlicker(float duration, int count);
    /// A length of 0 or less stands for the default.
    void DoWhiteFlash(float fadeOutDuration);
    void LerpAlpha(float targetAlpha, float duration);
    /// Back to the alpha from before the last flicker or flash.
    void ResetAlpha();
    /// Undoes the last flicker, also one that has finished.
    void CancelFlicker();

    int FlickerCount() const { return flickerCount; }
    void SetFlickerCount(int count) { flickerCount = count; }

    int flickerCount = 10;
    float minAlpha = 0.1f;
    float maxAlpha = 1;
    float defaultFlashFadeOutDuration = 0.08f;

private:
    void OnCreate() override;

    bool HasImage(std::string_view warning) const;
    void RecordOriginal();
    void KillFades();

    Ref<UIImage> image;
    Sequence flicker;
    Sequence flash;
    float originalAlpha = 0;
    Color originalColor;
};

}  // namespace Brackwood
