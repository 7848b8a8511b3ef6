#pragma once

#include "engine/core/component.h"

namespace Brackwood {

/// A placeholder that outlives scenes. Nothing reads it yet.
class ActionManager : public Component {
public:
    static void Describe(Type<ActionManager>& /*type*/) {}
    static inline Ref<ActionManager> instance;

private:
    void OnCreate() override;
};

}  // namespace Brackwood
