/*
 * Listens for click releases and, for those that count as taps, plays the next ring image in a
 * fixed rotation. Each ring has a matching routine handle at the same index, so coming round to a
 * ring again stops its earlier routine first.
 */
#include "interaction/input/tap_image_manager.h"

#include "engine/scene/type.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_canvas.h"
#include "engine/ui/ui_image.h"
#include "interaction/input/input_processor.h"

namespace Brackwood {

namespace {

constexpr float kRingSeconds = 0.5f;
constexpr float kRingAlpha = 0.5f;
constexpr float kRingScale = 2;

}  // namespace

void TapImageManager::Describe(Type<TapImageManager>& type) {
    type.Required("tapImages", &TapImageManager::tapImages);
}

std::string TapImageManager::FindFault() const {
    // The upper limit is the size of `myTapRoutines`, which shares its index with `tapImages`. An
    // empty list would make the modulo in `Tapped` divide by zero.
    return tapImages.empty() || tapImages.size() > kMostRings ? "it takes one to five tapImages" : "";
}

void TapImageManager::OnStart() {
    InputProcessor::instance->onClickRelease.Add(this, &TapImageManager::Tapped);
    myCanvas = GetComponent<UICanvas>();
}

void TapImageManager::Tapped(Vec2 screenPoint, float duration, float distance) {
    if (!InputProcessor::IsTap(duration, distance)) return;
    UIRect& ring = *tapImages[routineIndex];
    // The earlier routine must not survive, since its last step sets the alpha to 0 and would
    // blank the ring during its new run.
    myTapRoutines[routineIndex].Stop();
    // Screen pixels become canvas units: at a scale factor of 2, a tap at (400, 200) puts the ring
    // at (200, 100).
    ring.SetAnchoredPosition(screenPoint / myCanvas->ScaleFactor());
    myTapRoutines[routineIndex] = StartRoutine(Ring(ring.GetComponent<UIImage>()));
    routineIndex = (routineIndex + 1) % tapImages.size();
}

Routine TapImageManager::Ring(Ref<UIImage> image) {
    image->color = kWhite.WithAlpha(kRingAlpha);
    image->Owner()->SetLocalScale(Vec3(0));
    Tweens::Fade(image, 0, kRingSeconds);
    Tweens::Scale(image->Owner(), Vec3(kRingScale), kRingSeconds);
    co_await Seconds(kRingSeconds);
    image->color.a = 0;
}

}  // namespace Brackwood
