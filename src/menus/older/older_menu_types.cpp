/*
 * Registers the older menus' component types in one chain of Add calls, each under its class name.
 * HighlightedGraphic is not among them, as it only serves as base for two that are.
 */
#include "menus/older/older_menu_types.h"

#include "engine/scene/type_registry.h"
#include "menus/older/button_feedback.h"
#include "menus/older/main_menu.h"
#include "menus/older/setting_base_menu.h"

namespace Brackwood {

void RegisterOlderMenuTypes(TypeRegistry& registry) {
    registry.Add<MainMenu>("MainMenu")
        .Add<SettingBaseMenu>("SettingBaseMenu")
        .Add<ButtonImageBehaviour>("ButtonImageBehaviour")
        .Add<ButtonMirrorBehaviour>("ButtonMirrorBehaviour")
        .Add<ButtonTextBehaviour>("ButtonTextBehaviour")
        .Add<RaycastPaddingHelper>("RaycastPaddingHelper");
}

}  // namespace Brackwood
