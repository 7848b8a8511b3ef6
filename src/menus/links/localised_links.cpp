/*
 * Tidies the current language code for comparing, and looks up addresses through translation
 * terms, one of which OpenUrlLink opens.
 */
#include "menus/links/localised_links.h"

#include <algorithm>
#include <cctype>

#include "engine/core/strings.h"
#include "engine/localisation/localisation.h"
#include "engine/platform/device.h"
#include "engine/scene/type.h"

namespace Brackwood {

std::string GetNormalizedCurrentLanguageCode() {
    std::string code(Trimmed(Localisation::CurrentLanguageCode()));
    // "zh_CN" becomes "zh-cn". The letter is taken as unsigned char because tolower is undefined
    // for most negative values.
    std::ranges::transform(code, code.begin(),
                           [](unsigned char letter) { return letter == '_' ? '-' : std::tolower(letter); });
    return code;
}

std::string GetLocalizedUrlFromTerm(const std::string& term) {
    const std::string& url = Localisation::Translate(term);
    // A translation equal to its term counts as none, so the bare term is not opened as an
    // address.
    return url == term ? "" : std::string(Trimmed(url));
}

void OpenUrlLink::Describe(Type<OpenUrlLink>& type) {
    type.Field("urlTerm", &OpenUrlLink::urlTerm).Operation("OpenUrl", &OpenUrlLink::OpenUrl);
}

void OpenUrlLink::OpenUrl() const {
    const std::string url = GetLocalizedUrlFromTerm(urlTerm.term);
    if (url.empty()) return Log::Warning("[OpenUrlLink] URL is empty.");
    Device::OpenUrl(url);
}

}  // namespace Brackwood
