#pragma once

#include "engine/core/component.h"
#include "engine/localisation/localised_string.h"

namespace Brackwood {

class LocalisedText;

/// Hides its object anywhere but on a desktop.
class DisableIfNotPC : public Component {
public:
    static void Describe(Type<DisableIfNotPC>& type);

    /// Shown in its place.
    Ref<SceneObject> cornerSpriteGO;

private:
    void OnCreate() override;
};

/// Hides its object on every platform but one.
class PlatformObjectSetter : public Component {
public:
    /// `Itch` matches nowhere.
    enum class TargetPlatform { iOS, Android, PC, Itch };
    friend constexpr const char* EnumNames(TargetPlatform) { return "iOS Android PC Itch"; }

    static void Describe(Type<PlatformObjectSetter>& type);

    TargetPlatform targetPlatform = TargetPlatform::iOS;

private:
    void OnEnable() override;
    bool IsOnTargetPlatform() const;
};

/// Gives a label the term of the platform that the game runs on.
class PlatformLocalizeTermSetter : public Component {
public:
    static void Describe(Type<PlatformLocalizeTermSetter>& type);

    void ApplyPlatformTerm();

    /// The one on its object, unless set.
    Ref<LocalisedText> targetLocalize;
    LocalisedString androidTerm;
    LocalisedString appleTerm;
    LocalisedString steamOrWindowsTerm;
    /// Has no effect.
    LocalisedString itchTerm;

private:
    void OnEnable() override;
};

}  // namespace Brackwood
