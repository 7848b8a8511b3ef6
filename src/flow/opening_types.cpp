/*
 * Adds the intro and tutorial components to the registry under the names given here.
 */
#include "flow/opening_types.h"

#include "engine/scene/type_registry.h"
#include "flow/intro_manager.h"
#include "flow/tutorial_manager.h"

namespace Brackwood {

void RegisterOpeningTypes(TypeRegistry& registry) {
    registry.Add<IntroManager>("IntroManager");
    registry.Add<TutorialManager>("TutorialManager");
}

}  // namespace Brackwood
