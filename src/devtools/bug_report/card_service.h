#pragma once

#include <filesystem>
#include <string>

#include "engine/platform/http.h"

namespace Brackwood {

/// The outside service that takes bug reports as cards, as a tester's own settings file describes it.
struct CardService {
    /// The service's answer to a new card.
    struct CardResponse {
        static CardResponse Read(const std::string& text);

        /// Letters and digits, since it goes into a path; empty for any other answer.
        std::string id;
    };

    static std::filesystem::path SettingsFile();
    /// What the file lacks stays empty.
    static CardService Load();

    HttpRequest CreateCard(const std::string& title, const std::string& description, float timeoutSeconds) const;
    HttpRequest AttachScreenshot(const std::string& cardId, const std::string& png, float timeoutSeconds) const;
    /// The answer with the key and the token blotted out, fit for the log.
    HttpResponse WithoutSecrets(HttpResponse response) const;

    /// With its scheme, and no slash at the end.
    std::string API_HOST;
    std::string TRELLO_KEY;
    std::string TRELLO_TOKEN;
    std::string LIST_ID;
};

}  // namespace Brackwood
