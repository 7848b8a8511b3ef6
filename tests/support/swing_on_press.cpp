/*
 * Swings an object round its z axis when a press hits its own collider, holds it there and turns
 * it back. `swinging` keeps the routine, and presses are ignored until that ends.
 */
#include "support/swing_on_press.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/physics.h"
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "engine/scene/type.h"
#include "engine/tween/tween.h"

namespace Brackwood {

void SwingOnPress::Describe(Type<SwingOnPress>& type) {
    using Self = SwingOnPress;
    type.Field("degrees", &Self::degrees)
        .Field("swingSeconds", &Self::swingSeconds)
        .Field("restSeconds", &Self::restSeconds);
}

void SwingOnPress::OnUpdate() {
    if (!Input::MousePressed() || swinging.IsRunning()) return;
    const auto hit = Physics::Raycast(Camera::Main()->ScreenToRay(Input::MousePosition()));
    if (hit && hit->collider->Owner() == Owner()) swinging = StartRoutine(Swing());
}

Routine SwingOnPress::Swing() {
    GetComponent<AudioSource>()->Play();
    Tweens::LocalRotate(Owner(), {0, 0, degrees}, swingSeconds);
    // The first tween is not awaited, so this wait spans it as well: by default 0.4 + 1 = 1.4 s,
    // and then 0.4 s for the way back.
    co_await Seconds(swingSeconds + restSeconds);
    // Back means zero rotation, not the angle before the press.
    const Tween back = Tweens::LocalRotate(Owner(), Vec3(0), swingSeconds);
    co_await back.Finished();
}

}  // namespace Brackwood
