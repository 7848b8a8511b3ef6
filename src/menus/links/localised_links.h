#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/localisation/localised_string.h"

namespace Brackwood {

/// In lower case and with hyphens, such as "zh-cn".
std::string GetNormalizedCurrentLanguageCode();

/// The address that a term stands for in the current language; empty when it has none.
std::string GetLocalizedUrlFromTerm(const std::string& term);

/// Opens an address that differs by language.
class OpenUrlLink : public Component {
public:
    static void Describe(Type<OpenUrlLink>& type);

    void OpenUrl() const;

    LocalisedString urlTerm;
};

}  // namespace Brackwood
