/*
 * Adapts objects to the device they run on: two components switch their own object off where it
 * does not belong, and a third picks the localisation term for a label. The first decides once on
 * creation, the other two on each enable. Neither of the hiding components switches its own object
 * on again.
 */
#include "menus/widgets/platform_objects.h"

#include "engine/platform/device.h"
#include "engine/scene/type.h"
#include "engine/ui/localised_text.h"

namespace Brackwood {

void DisableIfNotPC::Describe(Type<DisableIfNotPC>& type) {
    type.Field("cornerSpriteGO", &DisableIfNotPC::cornerSpriteGO);
}

void DisableIfNotPC::OnCreate() {
    // On a desktop the corner sprite keeps whatever state the scene gave it; it is not hidden
    // here.
    if (Device::IsDesktop()) return;
    if (cornerSpriteGO) cornerSpriteGO->SetActive(true);
    Owner()->SetActive(false);
}

void PlatformObjectSetter::Describe(Type<PlatformObjectSetter>& type) {
    type.Field("targetPlatform", &PlatformObjectSetter::targetPlatform);
}

void PlatformObjectSetter::OnEnable() {
    if (!IsOnTargetPlatform()) Owner()->SetActive(false);
}

bool PlatformObjectSetter::IsOnTargetPlatform() const {
    switch (targetPlatform) {
        case TargetPlatform::iOS: return Device::System() == OperatingSystem::IOS;
        case TargetPlatform::Android: return Device::System() == OperatingSystem::Android;
        case TargetPlatform::PC: return Device::IsDesktop();
        case TargetPlatform::Itch: break;
    }
    return false;
}

void PlatformLocalizeTermSetter::Describe(Type<PlatformLocalizeTermSetter>& type) {
    using Self = PlatformLocalizeTermSetter;
    type.Field("targetLocalize", &Self::targetLocalize)
        .Field("androidTerm", &Self::androidTerm)
        .Field("appleTerm", &Self::appleTerm)
        .Field("steamOrWindowsTerm", &Self::steamOrWindowsTerm)
        .Field("itchTerm", &Self::itchTerm)
        .Operation("ApplyPlatformTerm", &Self::ApplyPlatformTerm);
}

void PlatformLocalizeTermSetter::OnEnable() {
    ApplyPlatformTerm();
}

void PlatformLocalizeTermSetter::ApplyPlatformTerm() {
    if (!targetLocalize) targetLocalize = GetComponent<LocalisedText>();
    // This choice counts only on a handheld, where whatever is not Android gets `appleTerm`. Any
    // other device takes `steamOrWindowsTerm`, whatever its system.
    const LocalisedString& handheldTerm = Device::System() == OperatingSystem::Android ? androidTerm : appleTerm;
    const std::string& term = (Device::IsHandheld() ? handheldTerm : steamOrWindowsTerm).term;
    // A term left empty keeps the label's present one, so a platform without a special wording
    // needs no entry.
    if (targetLocalize && !term.empty()) targetLocalize->SetTerm(term);
}

}  // namespace Brackwood
