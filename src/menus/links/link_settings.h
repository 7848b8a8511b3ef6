#pragma once

#include <string>

#include "engine/scene/assets.h"

namespace Brackwood {

template <class T>
class Type;

/// One page in each platform's store.
struct StorePages {
    static void Describe(Type<StorePages>& type);

    /// Android's page stands in for a missing Steam page, and on unknown platforms.
    const std::string& GetPlatformStoreUrl() const;

    std::string android;
    std::string ios;
    std::string steam;
};

/// The outside addresses that the menus lead to. The game's are the asset "Links".
class LinkSettings : public Asset {
public:
    static void Describe(Type<LinkSettings>& type);

    std::string instagram;
    std::string facebook;
    std::string bluesky;
    std::string x;
    std::string weibo;
    std::string rednote;
    std::string vk;
    std::string tikTok;
    std::string discord;
    std::string newsletter;
    std::string itch;
    std::string gog;
    /// The maker's own pages.
    StorePages developer;
    /// The edition that is being played.
    StorePages review;
    /// The full edition.
    StorePages wishlist;
};

}  // namespace Brackwood
