#pragma once

namespace Brackwood {

// clang-format off
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on

constexpr const char* EnumNames(Ease) {
    return "Linear InSine OutSine InOutSine InQuad OutQuad InOutQuad InCubic OutCubic InOutCubic InCirc OutCirc "
           "InOutCirc InBack OutBack InOutBack InElastic OutElastic InOutElastic InBounce OutBounce InOutBounce";
}

/// Exactly 0 at 0 and 1 at 1; some eases overshoot in between.
float Evaluate(Ease ease, float progress);

}  // namespace Brackwood
