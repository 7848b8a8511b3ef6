#pragma once

#include "engine/core/component.h"

namespace Brackwood {

class AudioSource;

/// Fades a source out and stops it. The volume is not given back.
class FadeOutAudio : public Component {
public:
    static void Describe(Type<FadeOutAudio>& type);

    void FadeOutAudioOverTime(float fadeOutTime);
    void StopFade();

    /// Left empty, it is the one on this object.
    Ref<AudioSource> mySource;

private:
    void OnStart() override;
    Routine FadeOut(float fadeOutTime);

    RoutineHandle fadeOutRoutine;
};

}  // namespace Brackwood
