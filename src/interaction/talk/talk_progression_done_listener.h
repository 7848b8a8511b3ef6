#pragma once

#include <optional>

#include "engine/core/component.h"

namespace Brackwood {

class TalkInteractable;

/// Tells the scene when one progression of a conversation begins, and when its talking is over.
class TalkProgressionDoneListener : public Component {
public:
    static void Describe(Type<TalkProgressionDoneListener>& type);

    Ref<TalkInteractable> source;
    int progressionIndex = 0;
    /// Once for each time that the progression begins.
    bool fireOnce = true;
    Event<> onProgressionStarted;
    Event<> onProgressionDone;

private:
    void OnEnable() override;
    void OnDisable() override;

    void InferProgression();
    void OnProgressionSet(int progression);
    void OnTalkingDone();

    std::optional<int> currentProgression;
    bool hasFired = false;
};

}  // namespace Brackwood
