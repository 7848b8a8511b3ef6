#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Brackwood {

struct FormField {
    std::string name;
    std::string value;
};

struct FormFile {
    std::string name;
    std::string fileName;
    std::string contentType;
    std::vector<std::uint8_t> bytes;
};

struct HttpResponse {
    int status = 0;     ///< 0 when no answer came.
    std::string error;  ///< Empty on success: why the network failed, or "HTTP status 401".
    std::string text;

    bool Succeeded() const { return error.empty(); }
};

/// A post that is under way and never blocks a frame. Dropping it abandons the post.
///
///     HttpRequest request = HttpRequest::PostForm(url, {{"name", title}});
///     while (!request.IsDone()) co_await NextFrame();
///
/// Only http and https are spoken, certificates are verified, and redirections are not followed.
class HttpRequest {
public:
    static constexpr float kDefaultTimeoutSeconds = 30;

    static HttpRequest PostForm(const std::string& url, const std::vector<FormField>& fields,
                                float timeoutSeconds = kDefaultTimeoutSeconds);
    static HttpRequest PostMultipart(const std::string& url, const std::vector<FormField>& fields,
                                     const std::vector<FormFile>& files, float timeoutSeconds = kDefaultTimeoutSeconds);

    HttpRequest(HttpRequest&&) noexcept;
    HttpRequest& operator=(HttpRequest&&) noexcept;
    ~HttpRequest();

    /// Also moves the transfer along, so ask once a frame.
    bool IsDone() const;
    /// Complete once IsDone.
    const HttpResponse& Response() const;

private:
    class Transfer;

    explicit HttpRequest(std::unique_ptr<Transfer> started);

    std::unique_ptr<Transfer> transfer;
};

}  // namespace Brackwood
