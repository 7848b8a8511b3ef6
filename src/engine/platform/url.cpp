/*
 * Escapes text for URLs and tells whether a URL is https or stays on this machine, with libcurl to
 * take it apart. A URL that cannot be parsed gives empty parts, which fail both checks.
 */
#include "engine/platform/url.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <memory>

#include "engine/core/strings.h"

namespace Brackwood::Url {
namespace {

using CurlText = std::unique_ptr<char, decltype(&curl_free)>;

/// Empty when the address is faulty.
std::string PartOf(const std::string& url, CURLUPart part) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed{curl_url(), curl_url_cleanup};
    char* text = nullptr;
    if (!parsed || curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return {};
    if (curl_url_get(parsed.get(), part, &text, 0) != CURLUE_OK) return {};
    // The string is copied before the temporary owner frees libcurl's text.
    return CurlText(text, curl_free).get();
}

bool IsLoopbackNumber(const std::string& host) {
    in_addr address{};
    // inet_pton accepts only four full decimal numbers, so a host name that merely begins with
    // "127." is refused.
    return host.starts_with("127.") && inet_pton(AF_INET, host.c_str(), &address) == 1;
}

}  // namespace

std::string Escaped(const std::string& text) {
    // Given length 0, libcurl measures the text itself, so empty text stays empty.
    const CurlText escaped{curl_easy_escape(nullptr, text.c_str(), static_cast<int>(text.size())), curl_free};
    if (!escaped) throw std::bad_alloc();
    return escaped.get();
}

bool IsLoopback(const std::string& url) {
    const std::string host = PartOf(url, CURLUPART_HOST);
    return host == "[::1]" || EqualsIgnoringCase(host, "localhost") || IsLoopbackNumber(host);
}

bool IsConfidential(const std::string& url) {
    const std::string scheme = PartOf(url, CURLUPART_SCHEME);
    return scheme == "https" || (scheme == "http" && IsLoopback(url));
}

}  // namespace Brackwood::Url
