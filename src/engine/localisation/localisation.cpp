/*
 * Loads the languages and their texts into one catalogue, made on first use, and answers lookups
 * from it. Each text file is matched to a language by its code. A lookup tries the wanted language
 * and then the first in the list, so that one serves as the fallback. SetLanguage moves the
 * `current` pointer and raises two events in a fixed order.
 */
#include "engine/localisation/localisation.h"

#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <map>

#include "engine/core/guard.h"
#include "engine/core/service.h"
#include "engine/scene/codec.h"

namespace Brackwood::Localisation {
namespace {

// Text lookups return references, so a miss needs an empty string that outlives the call.
const std::string kNothing;

struct Language {
    std::string name;
    std::string code;
    bool disabled = false;
    // `std::less<>` lets a string_view be looked up without building a string.
    std::map<std::string, std::string, std::less<>> texts;

    const std::string& Text(std::string_view term) const {
        const auto found = texts.find(term);
        return found == texts.end() ? kNothing : found->second;
    }
};

// The bytes are taken as unsigned because tolower is undefined for negative values other than EOF.
bool SameName(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b,
                              [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

// "Chinese (Simplified)" gives "Chinese". A name without " (" comes back whole, as substr accepts
// npos for the length.
std::string_view WithoutRegion(std::string_view name) {
    return name.substr(0, name.find(" ("));
}

/// Every language with its texts. The first is the one that the others fall back on.
struct Catalogue {
    Catalogue() {
        Guard(nullptr, [this] { ReadLanguages(); });
        // The list must not be empty: `current`, Text and HasTerm all use its front without a
        // check.
        if (languages.empty()) languages.push_back({"English", "en"});
        for (const std::string& path : Assets::List("locales", ".yaml")) {
            // "locales/zh-CN.yaml" gives "zh-CN", which must equal a code exactly, case included.
            // The list file itself gives "languages" and is passed over unless a language has that
            // code.
            const std::string code = std::filesystem::path(path).stem().string();
            const auto language = std::ranges::find(languages, code, &Language::code);
            if (language != languages.end()) ReadTexts(path, *language);
        }
        // Points into the vector, so it is set after the last push_back; adding a language later
        // could leave it dangling.
        current = &languages.front();
    }

    void ReadLanguages() {
        const Node list = Assets::Read("locales/languages.yaml");
        for (const Node& entry : list.List()) {
            entry.AllowOnly({"name", "code", "disabled"});
            const Node* disabled = entry.Find("disabled");
            languages.push_back(
                {entry.At("name").Text(), entry.At("code").Text(), disabled && Decode<bool>(*disabled)});
        }
    }

    /// More forgiving than a scene file: a term that is given twice must not cost a whole language.
    static void ReadTexts(const std::string& path, Language& language) {
        try {
            for (const auto& entry : YAML::LoadFile(Assets::Resolve(path).string())) {
                // Assignment lets the last of several equal terms win.
                language.texts[entry.first.Scalar()] = entry.second.Scalar();
            }
        } catch (const YAML::Exception& failure) {
            // A failure ends the reading of this file alone; terms stored before it stay.
            Log::Error("{}: {}", path, failure.what());
        }
    }

    // Full names are compared first, so that a region listed exactly wins over its siblings.
    // Failing that, "chinese" finds the first listed language whose name without its region is
    // "Chinese".
    const Language* Find(std::string_view name) const {
        auto found = std::ranges::find_if(languages, [&](const Language& each) { return SameName(each.name, name); });
        if (found != languages.end()) return &*found;
        found = std::ranges::find_if(
            languages, [&](const Language& each) { return SameName(WithoutRegion(each.name), WithoutRegion(name)); });
        return found == languages.end() ? nullptr : &*found;
    }

    // `language` may be null, which goes straight to the fallback. An empty translation counts as
    // a missing one. The reference points into the catalogue or at kNothing.
    const std::string& Text(std::string_view term, const Language* language) const {
        const std::string& text = language ? language->Text(term) : kNothing;
        return text.empty() ? languages.front().Text(term) : text;
    }

    std::vector<Language> languages;
    const Language* current = nullptr;
    Event<> relabelNeeded;
    Event<> languageChanged;
};

Catalogue& TheCatalogue() {
    return Service<Catalogue>();
}

}  // namespace

const std::string& CurrentLanguage() {
    return TheCatalogue().current->name;
}

const std::string& CurrentLanguageCode() {
    return TheCatalogue().current->code;
}

// A disabled language can be chosen here; the flag matters only to Languages and HasLanguage.
void SetLanguage(std::string_view language) {
    Catalogue& catalogue = TheCatalogue();
    const Language* chosen = catalogue.Find(language);
    if (!chosen || chosen == catalogue.current) return;
    // Set before both events, so that listeners calling Translate already get the new texts.
    catalogue.current = chosen;
    catalogue.relabelNeeded.Raise();
    catalogue.languageChanged.Raise();
}

Event<>& LanguageChanged() {
    return TheCatalogue().languageChanged;
}

Event<>& RelabelNeeded() {
    return TheCatalogue().relabelNeeded;
}

std::vector<std::string> Languages(bool skipDisabled) {
    std::vector<std::string> names;
    for (const Language& language : TheCatalogue().languages) {
        if (!skipDisabled || !language.disabled) names.push_back(language.name);
    }
    return names;
}

bool HasLanguage(std::string_view language, bool skipDisabled) {
    const Language* found = TheCatalogue().Find(language);
    return found && !(skipDisabled && found->disabled);
}

std::string LanguageCode(std::string_view language) {
    const Language* found = TheCatalogue().Find(language);
    return found ? found->code : "";
}

// Looks at the first language alone, and a term whose text is empty there still counts.
bool HasTerm(std::string_view term) {
    return TheCatalogue().languages.front().texts.contains(term);
}

const std::string& Translate(std::string_view term) {
    return TheCatalogue().Text(term, TheCatalogue().current);
}

// An unknown language is no error: Find gives null and the text comes from the first language.
const std::string& Translate(std::string_view term, std::string_view language) {
    return TheCatalogue().Text(term, TheCatalogue().Find(language));
}

}  // namespace Brackwood::Localisation
