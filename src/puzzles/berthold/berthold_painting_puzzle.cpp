/*
 * Plays a sound and triggers the arm's animation a set number of times, ignoring touches while a
 * round is still running.
 */
#include "puzzles/berthold/berthold_painting_puzzle.h"

#include "engine/animation/animator.h"
#include "engine/scene/type.h"
#include "presentation/audio/audio_event_player.h"

namespace Brackwood {

void BertholdPaintingPuzzle::Describe(Type<BertholdPaintingPuzzle>& type) {
    using Self = BertholdPaintingPuzzle;
    type.Required("armAnim", &Self::armAnim)
        .Field("timesToWaveArm", &Self::timesToWaveArm)
        .Field("delayBetweenWaves", &Self::delayBetweenWaves)
        .Operation("StartWaveArm", &Self::StartWaveArm);
}

void BertholdPaintingPuzzle::StartWaveArm() {
    if (!armRoutine.IsRunning()) armRoutine = StartRoutine(WaveArm());
}

// The wait also follows the last wave: with 3 waves and 0.5 seconds they start at 0, 0.5 and 1,
// and a new round can begin after 1.5.
Routine BertholdPaintingPuzzle::WaveArm() {
    for (int wave = 0; wave < timesToWaveArm; ++wave) {
        GetComponent<AudioEventPlayer>()->PlayInteractionAudio();
        armAnim->SetTrigger("MoveArm");
        co_await Seconds(delayBetweenWaves);
    }
}

}  // namespace Brackwood
