#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/localisation/localised_string.h"

namespace Brackwood {

class LinkSettings;
class UIButton;

/// A button that opens one of the maker's pages in the browser.
class OpenSocialLinkButton : public Component {
public:
    // clang-format off
    enum class Destination {
        Custom, Instagram, Facebook, Bluesky, X, Weibo, Rednote, VK, TikTok, Discord, YouTube, Newsletter,
        GooglePlay, AppleAppStore, ReviewLink, DeveloperInfo, WishlistLink, Steam, Itch, GOG
    };
    // clang-format on
    friend constexpr const char* EnumNames(Destination) {
        return "Custom Instagram Facebook Bluesky X Weibo Rednote VK TikTok Discord YouTube Newsletter "
               "GooglePlay AppleAppStore ReviewLink DeveloperInfo WishlistLink Steam Itch GOG";
    }

    static void Describe(Type<OpenSocialLinkButton>& type);

    void OpenLink();
    std::string GetDestinationUrl(Destination wanted) const;
    std::string GetLocalizedXUrl() const;

    /// The one on its object, unless set.
    Ref<UIButton> button;
    /// The game's, unless set.
    Ref<LinkSettings> links;
    Destination destination = Destination::Custom;
    std::string customUrl;
    /// Wins over any destination.
    std::string overrideUrl;
    LocalisedString walkthroughUrlTerm;
    /// Blank stands for the profile in `links`.
    std::string xDefaultUrl;
    std::string xKoreanUrl;
    std::string xJapaneseUrl;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Brackwood
