/*
 * Reads the tester's settings file and builds the two requests that file a card and attach its
 * picture. Load yields a CardService whose fields may be empty, so the caller has to check them
 * before sending. Answers come back as outside text: CardResponse::Read takes just a plain id from
 * them, and WithoutSecrets prepares them for the log.
 */
#include "devtools/bug_report/card_service.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/platform/files.h"
#include "engine/platform/url.h"
#include "state/stored_files.h"

namespace Brackwood {
namespace {

using Json = nlohmann::json;

constexpr std::uintmax_t kLargestSettingsBytes = 65'536;

/// Never throws: the parser's complaints quote the text, and with it the secrets.
Json ParseQuietly(const std::string& text) {
    // Bad text gives a discarded value, which is no object, so TextAt finds nothing in it.
    return Json::parse(text, nullptr, /*allow_exceptions=*/false);
}

// A missing key and a value of another type both give empty text, so {"id": 5} reads as "".
std::string TextAt(const Json& record, const char* key) {
    const auto found = record.find(key);
    return found != record.end() && found->is_string() ? found->get<std::string>() : "";
}

// Gives either an object or null. A missing file is passed over silently here and shows up later
// as empty settings.
Json ReadSettings(const std::filesystem::path& file) {
    if (!StoredFiles::Exists(file)) return {};
    try {
        Json settings = ParseQuietly(StoredFiles::Read(file, kLargestSettingsBytes));
        if (settings.is_object()) return settings;
        Log::Error("[BugReporter] {} does not hold a JSON object.", file.string());
    } catch (const std::exception& failure) {
        Log::Error("[BugReporter] {}", failure.what());
    }
    return {};
}

// An empty host stays empty rather than becoming a bare scheme. A scheme that is already there is
// kept, even one other than https.
std::string AsAddress(std::string host) {
    while (host.ends_with('/')) host.pop_back();
    return host.empty() || host.find("://") != host.npos ? host : "https://" + host;
}

/// Every place is found before any is changed, so that one secret within the other hides no part of it.
std::string Blotted(const std::string& text, const std::vector<std::string>& secrets) {
    std::vector<bool> hidden(text.size());
    for (const std::string& secret : secrets) {
        // Moving on by one character also finds overlapping matches: "aa" in "aaa" is found at 0
        // and at 1, and all three letters are hidden.
        for (size_t at = text.find(secret); at != text.npos; at = text.find(secret, at + 1)) {
            std::fill_n(hidden.begin() + static_cast<std::ptrdiff_t>(at), secret.size(), true);
        }
    }
    std::string shown;
    for (size_t at = 0; at < text.size(); ++at) {
        if (!hidden[at]) {
            // A run of hidden characters gives one mark, so "xabcy" with the secrets "abc" and "b"
            // becomes "x[hidden]y".
            shown += text[at];
        } else if (at == 0 || !hidden[at - 1]) {
            shown += "[hidden]";
        }
    }
    return shown;
}

}  // namespace

CardService::CardResponse CardService::CardResponse::Read(const std::string& text) {
    const std::string id = TextAt(ParseQuietly(text), "id");
    // One foreign character rejects the whole id: "12/3" gives "". The check against 128 keeps out
    // letters that a locale might add.
    return {std::ranges::all_of(id, [](unsigned char c) { return c < 128 && std::isalnum(c); }) ? id : ""};
}

std::filesystem::path CardService::SettingsFile() {
    return Files::DataFolder() / "CardService.json";
}

CardService CardService::Load() {
    const Json settings = ReadSettings(SettingsFile());
    const auto setting = [&](const char* key) { return std::string(Trimmed(TextAt(settings, key))); };
    // The order must match the fields of CardService, which are all strings.
    return {AsAddress(setting("API_HOST")), setting("TRELLO_KEY"), setting("TRELLO_TOKEN"), setting("LIST_ID")};
}

HttpRequest CardService::CreateCard(const std::string& title, const std::string& description,
                                    float timeoutSeconds) const {
    return HttpRequest::PostForm(
        API_HOST + "/1/cards",
        {{"key", TRELLO_KEY}, {"token", TRELLO_TOKEN}, {"idList", LIST_ID}, {"name", title}, {"desc", description}},
        timeoutSeconds);
}

// The id goes into the path unescaped, so it must come from CardResponse::Read.
HttpRequest CardService::AttachScreenshot(const std::string& cardId, const std::string& png,
                                          float timeoutSeconds) const {
    return HttpRequest::PostMultipart(
        API_HOST + "/1/cards/" + cardId + "/attachments", {{"key", TRELLO_KEY}, {"token", TRELLO_TOKEN}},
        {{"file", "bug_screenshot.png", "image/png", {png.begin(), png.end()}}}, timeoutSeconds);
}

// Works on its own copy, so the caller's raw response keeps its text.
HttpResponse CardService::WithoutSecrets(HttpResponse response) const {
    // An answer may repeat a secret as it was meant, as it was sent, or as JSON writes it.
    std::vector<std::string> spellings;
    for (const std::string& secret : {TRELLO_KEY, TRELLO_TOKEN}) {
        if (secret.empty()) continue;
        const std::string quoted = Json(secret).dump();
        // Dropping the first and last character removes the quotes that dump puts around the text.
        spellings.insert(spellings.end(), {secret, Url::Escaped(secret), quoted.substr(1, quoted.size() - 2)});
    }
    response.text = Blotted(response.text, spellings);
    response.error = Blotted(response.error, spellings);
    return response;
}

}  // namespace Brackwood
