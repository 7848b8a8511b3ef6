/*
 * Exposes the link addresses as named fields and picks, from a set of store pages, the one for the
 * current device.
 */
#include "menus/links/link_settings.h"

#include "engine/core/strings.h"
#include "engine/platform/device.h"
#include "engine/scene/type.h"

namespace Brackwood {

void StorePages::Describe(Type<StorePages>& type) {
    using Self = StorePages;
    type.Field("android", &Self::android).Field("ios", &Self::ios).Field("steam", &Self::steam);
}

const std::string& StorePages::GetPlatformStoreUrl() const {
    if (Device::System() == OperatingSystem::IOS) return ios;
    // A desktop gets `steam` only when it is filled in; with it blank, `android` is returned, as
    // on an Android phone. The result can be blank too, and it refers to a member, so it lives no
    // longer than this object.
    return Device::IsDesktop() && !IsBlank(steam) ? steam : android;
}

void LinkSettings::Describe(Type<LinkSettings>& type) {
    using Self = LinkSettings;
    type.Field("instagram", &Self::instagram)
        .Field("facebook", &Self::facebook)
        .Field("bluesky", &Self::bluesky)
        .Field("x", &Self::x)
        .Field("weibo", &Self::weibo)
        .Field("rednote", &Self::rednote)
        .Field("vk", &Self::vk)
        .Field("tikTok", &Self::tikTok)
        .Field("discord", &Self::discord)
        .Field("newsletter", &Self::newsletter)
        .Field("itch", &Self::itch)
        .Field("gog", &Self::gog)
        .Field("developer", &Self::developer)
        .Field("review", &Self::review)
        .Field("wishlist", &Self::wishlist);
}

}  // namespace Brackwood
