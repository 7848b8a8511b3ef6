#pragma once

#include <exception>

#include "engine/core/ref.h"

namespace Brackwood {

/// Logs `message` as an error, with the path of `culprit` when that is an object or a component.
void ReportFailure(const Object* culprit, const char* message);

/// Runs game code. A failure is logged and goes no further; the result says whether there was none.
template <class Action>
bool Guard(const Object* culprit, Action&& action) {
    try {
        action();
        return true;
    } catch (const std::exception& failure) {
        ReportFailure(culprit, failure.what());
        return false;
    }
}

}  // namespace Brackwood
