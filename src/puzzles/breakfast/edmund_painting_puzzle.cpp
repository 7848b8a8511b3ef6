/*
 * Blinks a portrait by switching its closed eyes on and off in a routine, with a sound at each
 * blink. A request that comes while the routine runs is ignored.
 */
#include "puzzles/breakfast/edmund_painting_puzzle.h"

#include "engine/scene/type.h"
#include "presentation/audio/audio_event_player.h"

namespace Brackwood {

void EdmundPaintingPuzzle::Describe(Type<EdmundPaintingPuzzle>& type) {
    using Self = EdmundPaintingPuzzle;
    type.Required("closedEyesGO", &Self::closedEyesGO)
        .Field("timesToBlink", &Self::timesToBlink)
        .Field("blinkDuration", &Self::blinkDuration)
        .Operation("StartBlinkEyes", &Self::StartBlinkEyes);
}

void EdmundPaintingPuzzle::StartBlinkEyes() {
    if (!blinking.IsRunning()) blinking = StartRoutine(BlinkEyes());
}

// With the defaults a run takes 3 * (0.5 + 0.5) = 3 seconds. The wait after the last blink counts
// too, so the portrait cannot be started again until it has passed.
Routine EdmundPaintingPuzzle::BlinkEyes() {
    for (int blink = 0; blink < timesToBlink; ++blink) {
        GetComponent<AudioEventPlayer>()->PlayInteractionAudio();
        closedEyesGO->SetActive(true);
        co_await Seconds(blinkDuration);
        closedEyesGO->SetActive(false);
        co_await Seconds(blinkDuration);
    }
}

}  // namespace Brackwood
