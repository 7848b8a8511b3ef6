#pragma once

#include "engine/core/component.h"
#include "menus/menu_panel.h"

namespace Brackwood {

class TextLabel;

/// A faint label with the game's version, which stands in for "{version}" in its text.
class VersionText : public Component {
public:
    static void Describe(Type<VersionText>& type);

    void FadeInVersionNumber();
    void UnfadeVersioNumber();

    Ref<TextLabel> _text;

private:
    void OnCreate() override;
    void FadeTo(float alpha);

    Tween fade;
};

/// The page about the game, with the store of this platform and the networks that suit the language.
class AboutMenuPanel : public MenuPanel {
public:
    enum class RuntimeTarget { None, Steam, iOS, Android };

    static void Describe(Type<AboutMenuPanel>& type);

    void Refresh() override;

    Ref<SceneObject> steamOption;
    Ref<SceneObject> iosOption;
    Ref<SceneObject> androidOption;
    /// Always hidden.
    Ref<SceneObject> itchOption;
    Ref<SceneObject> socialIcons;
    Ref<SceneObject> socialIconsCH;
    Ref<SceneObject> facebookIcon;
    Ref<SceneObject> vkIcon;

private:
    void OnCreate() override;
};

/// The page of hints, with the community that suits the language.
class HintsMenuPanel : public MenuPanel {
public:
    static void Describe(Type<HintsMenuPanel>& type);

    Ref<VersionText> versionText;
    Ref<SceneObject> rednote;
    Ref<SceneObject> discord;

private:
    void OnShow() override;
    void OnHide() override;
};

}  // namespace Brackwood
