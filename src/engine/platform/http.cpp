/*
 * Sends HTTP posts through libcurl without blocking the caller. A post function builds a Transfer,
 * which sets up the curl handles, fills in the body and takes the first step at once. After that
 * the post moves only when IsDone is called, as no thread runs behind it. AppendResponse gathers
 * the body as it arrives, and Finish turns curl's result and the HTTP status into the response.
 */
#include "engine/platform/http.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <array>
#include <stdexcept>

#include "engine/platform/url.h"

namespace Brackwood {
namespace {

// 16 * 1,048,576 = 16,777,216 bytes; a body of exactly this size is still accepted.
constexpr size_t kLargestResponseBytes = size_t{16} << 20U;

// Curl may call this many times for one body. Returning fewer bytes than were handed over makes
// curl abort the transfer, so a body that grows too large ends as an error, with the text received
// so far kept.
size_t AppendResponse(char* data, size_t /*one*/, size_t size, void* target) {
    auto& text = *static_cast<std::string*>(target);
    if (text.size() + size > kLargestResponseBytes) return 0;
    text.append(data, size);
    return size;
}

}  // namespace

// Curl keeps raw pointers to `errorText` and `response.text`, so a Transfer must stay at one
// address. It lives on the heap, and moving an HttpRequest moves only the pointer to it.
class HttpRequest::Transfer {
public:
    Transfer(const std::string& url, float timeoutSeconds) {
        // The destructor does not run after this throw, but the members still free whichever
        // handle was made.
        if (!easy || !multi) throw std::runtime_error("Could not start the HTTP client.");
        curl_easy_setopt(easy.get(), CURLOPT_URL, url.c_str());
        curl_easy_setopt(easy.get(), CURLOPT_PROTOCOLS_STR, "http,https");
        // Curl counts in whole milliseconds, so 0.5 becomes 500. It takes 0 as no limit at all.
        curl_easy_setopt(easy.get(), CURLOPT_TIMEOUT_MS, static_cast<long>(timeoutSeconds * 1000));
        curl_easy_setopt(easy.get(), CURLOPT_NOSIGNAL, 1L);
        // A proxy would carry plain text off this machine.
        if (Url::IsLoopback(url)) curl_easy_setopt(easy.get(), CURLOPT_PROXY, "");
        // Otherwise giving up on a transfer waits for its name lookup.
        curl_easy_setopt(easy.get(), CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(easy.get(), CURLOPT_ERRORBUFFER, errorText.data());
        curl_easy_setopt(easy.get(), CURLOPT_WRITEFUNCTION, AppendResponse);
        curl_easy_setopt(easy.get(), CURLOPT_WRITEDATA, &response.text);
    }

    ~Transfer() { curl_multi_remove_handle(multi.get(), easy.get()); }

    // Fields {a, 1} and {b, 2} become "a=1&b=2". Curl copies the body, as the local string is gone
    // before the transfer ends.
    void PostEncoded(const std::vector<FormField>& fields) {
        std::string body;
        for (const FormField& field : fields) {
            if (!body.empty()) body += '&';
            body += Url::Escaped(field.name) + '=' + Url::Escaped(field.value);
        }
        curl_easy_setopt(easy.get(), CURLOPT_COPYPOSTFIELDS, body.c_str());
        Start();
    }

    // Curl copies each part's data, so the caller's fields and files need not outlive this call.
    // Sizes are passed along, so file bytes may contain zeros.
    void PostParts(const std::vector<FormField>& fields, const std::vector<FormFile>& files) {
        form.reset(curl_mime_init(easy.get()));
        for (const FormField& field : fields) AddPart(field.name, field.value.data(), field.value.size());
        for (const FormFile& file : files) {
            curl_mimepart* part = AddPart(file.name, file.bytes.data(), file.bytes.size());
            curl_mime_filename(part, file.fileName.c_str());
            curl_mime_type(part, file.contentType.c_str());
        }
        curl_easy_setopt(easy.get(), CURLOPT_MIMEPOST, form.get());
        Start();
    }

    // Never waits for the network. Once done it leaves curl alone, so the response no longer
    // changes.
    bool Advance() {
        if (done) return true;
        int count = 0;
        if (const CURLMcode code = curl_multi_perform(multi.get(), &count); code != CURLM_OK) {
            response.error = curl_multi_strerror(code);
            done = true;
        } else if (const CURLMsg* message = curl_multi_info_read(multi.get(), &count)) {
            Finish(message->data.result);
        }
        return done;
    }

    const HttpResponse& Response() const { return response; }

private:
    curl_mimepart* AddPart(const std::string& name, const void* data, size_t size) {
        curl_mimepart* part = curl_mime_addpart(form.get());
        curl_mime_name(part, name.c_str());
        curl_mime_data(part, static_cast<const char*>(data), size);
        return part;
    }

    void Start() {
        curl_multi_add_handle(multi.get(), easy.get());
        Advance();
    }

    void Finish(CURLcode result) {
        long status = 0;
        curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
        response.status = static_cast<int>(status);
        // A transfer that broke off after the headers has both a status, perhaps 200, and an
        // error. Curl's detailed text is preferred, and the general one serves when the buffer is
        // empty.
        if (result != CURLE_OK) {
            response.error = errorText[0] != '\0' ? errorText.data() : curl_easy_strerror(result);
        } else if (status / 100 != 2) {
            response.error = fmt::format("HTTP status {}", status);
        }
        done = true;
    }

    // Members are destroyed from the last to the first, so the buffers and the form outlive the
    // easy handle that points to them.
    HttpResponse response;
    std::array<char, CURL_ERROR_SIZE> errorText{};
    bool done = false;
    std::unique_ptr<curl_mime, decltype(&curl_mime_free)> form{nullptr, curl_mime_free};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy{curl_easy_init(), curl_easy_cleanup};
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{curl_multi_init(), curl_multi_cleanup};
};

HttpRequest HttpRequest::PostForm(const std::string& url, const std::vector<FormField>& fields, float timeoutSeconds) {
    auto transfer = std::make_unique<Transfer>(url, timeoutSeconds);
    transfer->PostEncoded(fields);
    return HttpRequest(std::move(transfer));
}

HttpRequest HttpRequest::PostMultipart(const std::string& url, const std::vector<FormField>& fields,
                                       const std::vector<FormFile>& files, float timeoutSeconds) {
    auto transfer = std::make_unique<Transfer>(url, timeoutSeconds);
    transfer->PostParts(fields, files);
    return HttpRequest(std::move(transfer));
}

HttpRequest::HttpRequest(std::unique_ptr<Transfer> started) : transfer(std::move(started)) {}
HttpRequest::HttpRequest(HttpRequest&&) noexcept = default;
HttpRequest& HttpRequest::operator=(HttpRequest&&) noexcept = default;
HttpRequest::~HttpRequest() = default;

// Const only on the surface, since it drives the transfer. A moved-from request has none, so
// neither this nor Response may be called on it.
bool HttpRequest::IsDone() const {
    return transfer->Advance();
}

const HttpResponse& HttpRequest::Response() const {
    return transfer->Response();
}

}  // namespace Brackwood
