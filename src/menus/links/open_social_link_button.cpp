/*
 * Connects a button's clicks to an outside page. OnCreate fills in the button and the link
 * settings where none were set, and the click handler is attached while the component is enabled.
 * A click runs OpenLink, which takes the override or asks GetDestinationUrl; that reads the
 * settings, a translation or the X addresses by language. A blank result ends in a warning instead
 * of a browser.
 */
#include "menus/links/open_social_link_button.h"

#include "engine/core/strings.h"
#include "engine/platform/device.h"
#include "engine/scene/type.h"
#include "engine/ui/ui_control.h"
#include "menus/links/link_settings.h"
#include "menus/links/localised_links.h"

namespace Brackwood {

void OpenSocialLinkButton::Describe(Type<OpenSocialLinkButton>& type) {
    using Self = OpenSocialLinkButton;
    type.Field("button", &Self::button)
        .Field("links", &Self::links)
        .Field("destination", &Self::destination)
        .Field("customUrl", &Self::customUrl)
        .Field("overrideUrl", &Self::overrideUrl)
        .Field("walkthroughUrlTerm", &Self::walkthroughUrlTerm)
        .Field("xDefaultUrl", &Self::xDefaultUrl)
        .Field("xKoreanUrl", &Self::xKoreanUrl)
        .Field("xJapaneseUrl", &Self::xJapaneseUrl)
        .Operation("OpenLink", &Self::OpenLink);
}

void OpenSocialLinkButton::OnCreate() {
    if (!button) button = GetComponent<UIButton>();
    if (!links) links = Assets::Load<LinkSettings>("Links");
}

void OpenSocialLinkButton::OnEnable() {
    if (button) button->onClick.Add(this, &OpenSocialLinkButton::OpenLink);
}

// Pairs with OnEnable, so that a disabled component no longer answers clicks on a button that may
// sit on another object.
void OpenSocialLinkButton::OnDisable() {
    if (button) button->onClick.Remove(this, &OpenSocialLinkButton::OpenLink);
}

void OpenSocialLinkButton::OpenLink() {
    // The override is tested first, so with one set neither the settings nor the language is
    // consulted.
    const std::string url = IsBlank(overrideUrl) ? GetDestinationUrl(destination) : overrideUrl;
    if (IsBlank(url)) return Log::Warning("[OpenSocialLinkButton] URL is empty.");
    Device::OpenUrl(url);
}

std::string OpenSocialLinkButton::GetDestinationUrl(Destination wanted) const {
    switch (wanted) {
        case Destination::Custom: return customUrl;
        case Destination::Instagram: return links->instagram;
        case Destination::Facebook: return links->facebook;
        case Destination::Bluesky: return links->bluesky;
        case Destination::X: return GetLocalizedXUrl();
        case Destination::Weibo: return links->weibo;
        case Destination::Rednote: return links->rednote;
        case Destination::VK: return links->vk;
        case Destination::TikTok: return links->tikTok;
        case Destination::Discord: return links->discord;
        // This address comes from a translation; a term without one gives an empty string, which
        // OpenLink reports.
        case Destination::YouTube: return GetLocalizedUrlFromTerm(walkthroughUrlTerm.term);
        case Destination::Newsletter: return links->newsletter;
        // This case and the next name their store outright, whatever the device, unlike those that
        // go through GetPlatformStoreUrl.
        case Destination::GooglePlay: return links->developer.android;
        case Destination::AppleAppStore: return links->developer.ios;
        case Destination::ReviewLink: return links->review.GetPlatformStoreUrl();
        case Destination::DeveloperInfo: return links->developer.GetPlatformStoreUrl();
        case Destination::WishlistLink: return links->wishlist.GetPlatformStoreUrl();
        case Destination::Steam: return links->developer.steam;
        case Destination::Itch: return links->itch;
        case Destination::GOG: return links->gog;
    }
    // Each enumerator returns above, so this is reached only by a value outside the enumeration.
    // The empty string makes OpenLink warn.
    return {};
}

std::string OpenSocialLinkButton::GetLocalizedXUrl() const {
    const std::string code = GetNormalizedCurrentLanguageCode();
    // The prefix covers both "ko" and "ko-kr". With `xKoreanUrl` blank, the code falls through to
    // `xDefaultUrl` and then to the profile in `links`.
    if (code.starts_with("ko") && !IsBlank(xKoreanUrl)) return xKoreanUrl;
    if (code.starts_with("ja") && !IsBlank(xJapaneseUrl)) return xJapaneseUrl;
    return IsBlank(xDefaultUrl) ? links->x : xDefaultUrl;
}

}  // namespace Brackwood
