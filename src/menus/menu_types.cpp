/*
 * Gives menu component types the text names under which a registry knows them. The one function
 * only makes Add calls on the registry it is handed and keeps no state of its own. The includes
 * are needed because a template argument here must be a complete type, not just a forward
 * declaration. A name is a plain string with no link to the C++ identifier, so renaming a class
 * leaves its registered name as it was.
 */
#include "menus/menu_types.h"

#include "engine/scene/type_registry.h"
#include "menus/info_panels.h"
#include "menus/language_select_popup_panel.h"
#include "menus/links/link_settings.h"
#include "menus/links/localised_links.h"
#include "menus/links/open_social_link_button.h"
#include "menus/menu_controller.h"
#include "menus/menu_nav_button.h"
#include "menus/settings_menu_panel.h"
#include "menus/start/intro_scene_load.h"
#include "menus/start/start_screen_manager.h"
#include "menus/widgets/button_color_states.h"
#include "menus/widgets/button_highlight_hover_tweener.h"
#include "menus/widgets/dpi_scaler.h"
#include "menus/widgets/match_target_world_position.h"
#include "menus/widgets/note_text_colors.h"
#include "menus/widgets/platform_objects.h"
#include "menus/widgets/slider_fill_amount_from_value.h"
#include "menus/widgets/text_fitting.h"
#include "menus/widgets/ui_button_hover_scale.h"

namespace Brackwood {

void RegisterMenuTypes(TypeRegistry& registry) {
    registry.Add<IntroSceneLoad>("IntroSceneLoad");
    registry.Add<StartScreenManager>("StartScreenManager");

    registry.Add<MenuController>("MenuController");
    registry.Add<MenuNavButton>("MenuNavButton");
    // The base page is registered in its own right: Refresh, OnShow and OnHide have empty bodies,
    // so a page without logic of its own needs no subclass.
    registry.Add<MenuPanel>("MenuPanel");
    registry.Add<SettingsMenuPanel>("SettingsMenuPanel");
    registry.Add<AboutMenuPanel>("AboutMenuPanel");
    registry.Add<HintsMenuPanel>("HintsMenuPanel");
    registry.Add<VersionText>("VersionText");
    registry.Add<PopupPanel>("PopupPanel");
    registry.Add<ConfirmPopupPanel>("ConfirmPopupPanel");
    registry.Add<LanguageSelectPopupPanel>("LanguageSelectPopupPanel");
    registry.Add<LanguageToggle>("LanguageToggle");

    registry.Add<LinkSettings>("LinkSettings");
    registry.Add<OpenSocialLinkButton>("OpenSocialLinkButton");
    registry.Add<OpenUrlLink>("OpenUrlLink");

    registry.Add<DisableIfNotPC>("DisableIfNotPC");
    registry.Add<PlatformObjectSetter>("PlatformObjectSetter");
    registry.Add<PlatformLocalizeTermSetter>("PlatformLocalizeTermSetter");
    registry.Add<MatchTargetWorldPosition>("MatchTargetWorldPosition");
    registry.Add<DPIScaler>("DPIScaler");
    registry.Add<FontAutoSizePair>("FontAutoSizePair");
    registry.Add<ResizeToTextWidth>("ResizeToTextWidth");
    registry.Add<NoteTextColorPalette>("NoteTextColorPalette");
    registry.Add<NoteTextColorBinding>("NoteTextColorBinding");
    registry.Add<UIButtonHoverScale>("UIButtonHoverScale");
    // From here on the types sit in nested namespaces, but their registered names leave the
    // namespace out. A class of the same name in another namespace would therefore ask for the
    // same name.
    registry.Add<UI::ButtonHighlightHoverTweener>("ButtonHighlightHoverTweener");
    registry.Add<UI::SliderFillAmountFromValue>("SliderFillAmountFromValue");
    registry.Add<UI::Common::UIButtonColorState>("UIButtonColorState");
    registry.Add<UI::Common::UIButtonHighlightVisualState>("UIButtonHighlightVisualState");
}

}  // namespace Brackwood
