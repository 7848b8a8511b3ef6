#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"

/// The game's languages and the translations of its terms, from `assets/locales/`.
///
/// A language goes by its name: "English", "Russian", "Chinese (Simplified)". Case does not matter, and the region
/// in brackets is dropped when nothing matches with it.
namespace Brackwood::Localisation {

const std::string& CurrentLanguage();
/// "en", "ru" or "zh-CN".
const std::string& CurrentLanguageCode();
/// Relabels every `LocalisedText` and then raises `LanguageChanged`. Ignores the current and any unknown language.
void SetLanguage(std::string_view language);
Event<>& LanguageChanged();
/// For labels: raised first, so that the listeners of `LanguageChanged` measure the new texts.
Event<>& RelabelNeeded();

std::vector<std::string> Languages(bool skipDisabled = true);
bool HasLanguage(std::string_view language, bool skipDisabled = true);
/// Empty for an unknown language.
std::string LanguageCode(std::string_view language);

bool HasTerm(std::string_view term);
/// In the current language, else in English; empty for an unknown term.
const std::string& Translate(std::string_view term);
const std::string& Translate(std::string_view term, std::string_view language);

}  // namespace Brackwood::Localisation
