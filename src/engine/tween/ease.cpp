/*
 * Maps linear progress to eased progress by handing each curve to GLM, apart from `Linear` and the
 * in-out bounce, which are worked out here.
 */
#include "engine/tween/ease.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/easing.hpp>

namespace Brackwood {

float Evaluate(Ease ease, float progress) {
    // Clamping comes first because GLM's curves are defined only from 0 to 1. It also makes the
    // ends exact, whatever a curve rounds to, and `ValueTimeline::Apply` compares with exactly 1
    // to land on its goal.
    if (progress <= 0) return 0;
    if (progress >= 1) return 1;
    switch (ease) {
        case Ease::Linear: return progress;
        case Ease::InSine: return glm::sineEaseIn(progress);
        case Ease::OutSine: return glm::sineEaseOut(progress);
        case Ease::InOutSine: return glm::sineEaseInOut(progress);
        case Ease::InQuad: return glm::quadraticEaseIn(progress);
        case Ease::OutQuad: return glm::quadraticEaseOut(progress);
        case Ease::InOutQuad: return glm::quadraticEaseInOut(progress);
        case Ease::InCubic: return glm::cubicEaseIn(progress);
        case Ease::OutCubic: return glm::cubicEaseOut(progress);
        case Ease::InOutCubic: return glm::cubicEaseInOut(progress);
        case Ease::InCirc: return glm::circularEaseIn(progress);
        case Ease::OutCirc: return glm::circularEaseOut(progress);
        case Ease::InOutCirc: return glm::circularEaseInOut(progress);
        case Ease::InBack: return glm::backEaseIn(progress);
        case Ease::OutBack: return glm::backEaseOut(progress);
        case Ease::InOutBack: return glm::backEaseInOut(progress);
        case Ease::InElastic: return glm::elasticEaseIn(progress);
        case Ease::OutElastic: return glm::elasticEaseOut(progress);
        case Ease::InOutElastic: return glm::elasticEaseInOut(progress);
        case Ease::InBounce: return glm::bounceEaseIn(progress);
        case Ease::OutBounce: return glm::bounceEaseOut(progress);
        // Two bounces at half size and double pace. Progress 0.25 asks the first for its middle
        // and 0.75 the second; they meet at 0.5, where the second gives (1 + 0) / 2.
        case Ease::InOutBounce:
            return progress < 0.5f ? glm::bounceEaseIn(progress * 2) / 2
                                   : (1 + glm::bounceEaseOut(progress * 2 - 1)) / 2;
    }
    // Reached only by a value outside the enum, which then moves linearly.
    return progress;
}

}  // namespace Brackwood
