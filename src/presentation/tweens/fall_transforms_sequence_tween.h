#pragma once

#include "engine/core/component.h"
#include "engine/tween/tween.h"

namespace Brackwood {

/// Drops a list of objects one after another, and says how far it has come.
class FallTransformsSequenceTween : public Component {
public:
    using FloatEvent = Event<float>;

    static void Describe(Type<FallTransformsSequenceTween>& type);

    void Play();
    void Stop();

    /// The object that began to fall last; -1 before the first.
    int CurrentIndex() const { return currentIndex; }
    float CurrentProgress01() const { return currentProgress01; }

    FloatEvent onProgress01;
    /// Raised once `completeProgress` of the objects have begun to fall.
    Event<> onFinished;
    Event<> onAllFinished;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void BeginObject(int index, int count);
    void FinishOnce();
    void FinishAll();

    std::vector<Ref<SceneObject>> objectsToFall;
    bool useLocalPosition = true;
    float fallByY = 100;
    float fallDuration = 0.5f;
    float delayBetweenObjects = 0.1f;
    Ease ease = Ease::InQuad;
    bool playOnEnable = false;
    float completeProgress = 1;

    Sequence seq;
    bool finishedInvoked = false;
    int currentIndex = -1;
    float currentProgress01 = 0;
};

}  // namespace Brackwood
