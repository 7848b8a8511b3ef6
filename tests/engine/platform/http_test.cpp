/*
 * Sends real requests to small servers on this machine and checks both what arrives there and what
 * the caller gets back. A request runs in the background: a test polls it until it is done and
 * then takes the response. Server handlers run on other threads, so promises carry data and
 * signals between them and the test.
 */
#include "engine/platform/http.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <future>
#include <thread>

#include "engine/platform/files.h"
#include "engine/platform/url.h"
#include "support/local_server.h"
#include "support/temporary_folder.h"

namespace Brackwood {
namespace {

using testing::HasSubstr;

// Returns only once the request has ended, whether by a reply, an error or its timeout.
HttpResponse Await(const HttpRequest& request) {
    while (!request.IsDone()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return request.Response();
}

TEST(Http, EscapesTheFieldsOfAFormAndKeepsTheirOrder) {
    const LocalServer echo([](const auto& request, auto& reply) { reply.set_content(request.body, "text/plain"); });

    const HttpResponse response = Await(HttpRequest::PostForm(echo.Url(), {{"name", "a&b=c é"}, {"desc", "1\n2"}}));

    EXPECT_TRUE(response.Succeeded()) << response.error;
    EXPECT_EQ(response.status, 200);
    // The separators inside a value are escaped, a space becomes %20 rather than a plus sign, and
    // é becomes its two UTF-8 bytes, C3 and A9.
    EXPECT_EQ(response.text, "name=a%26b%3Dc%20%C3%A9&desc=1%0A2");
}

TEST(Http, SendsAFileWholeInAMultipartForm) {
    // The future below waits for the handler's thread. A promise can be set only once, so this
    // server can take a single post.
    std::promise<httplib::MultipartFormDataMap> received;
    const LocalServer server([&](const auto& request, auto&) { received.set_value(request.files); });
    std::vector<std::uint8_t> bytes(300'000);
    // The values run from 0 to 255 over and over, so each possible byte, zero included, has to
    // survive.
    for (size_t index = 0; index < bytes.size(); ++index) bytes[index] = static_cast<std::uint8_t>(index);

    ASSERT_TRUE(
        Await(HttpRequest::PostMultipart(server.Url(), {{"key", "k"}}, {{"file", "shot.png", "image/png", bytes}}))
            .Succeeded());

    const httplib::MultipartFormDataMap parts = received.get_future().get();
    EXPECT_EQ(parts.find("key")->second.content, "k");
    const httplib::MultipartFormData& file = parts.find("file")->second;
    EXPECT_EQ(file.filename, "shot.png");
    EXPECT_EQ(file.content_type, "image/png");
    // Comparing inside EXPECT_TRUE keeps a failure from printing 300,000 bytes.
    EXPECT_TRUE(file.content == std::string(bytes.begin(), bytes.end()));
}

TEST(Http, AnErrorStatusFailsAndKeepsTheReply) {
    const LocalServer server([](const auto&, auto& reply) {
        reply.status = 401;
        reply.set_content("invalid key", "text/plain");
    });

    const HttpResponse response = Await(HttpRequest::PostForm(server.Url(), {}));

    EXPECT_EQ(response.status, 401);
    EXPECT_EQ(response.error, "HTTP status 401");
    EXPECT_EQ(response.text, "invalid key");
}

TEST(Http, ASilentServerHoldsUpNoFrameAndTimesOut) {
    std::promise<void> release;
    // Shared, because the handlers of both requests below may wait on it at the same time.
    const std::shared_future<void> released = release.get_future().share();
    const LocalServer server([&](const auto&, auto&) { released.wait(); });

    {
        // Each frame asks once; were an answer awaited, the first question would only return once it came.
        const HttpRequest abandoned = HttpRequest::PostForm(server.Url(), {});
        for (int frame = 0; frame < 10; ++frame) EXPECT_FALSE(abandoned.IsDone()) << frame;
    }
    // Gives up after 0.3 seconds. The request before it was destroyed unanswered, which must not
    // disturb this one.
    const HttpRequest request = HttpRequest::PostForm(server.Url(), {}, 0.3f);
    const HttpResponse response = Await(request);
    // Lets the waiting handlers return before the server is destroyed.
    release.set_value();

    // No reply came, so there is no status to report.
    EXPECT_EQ(response.status, 0);
    EXPECT_THAT(response.error, HasSubstr("time"));
}

// Makes a certificate that is its own issuer: the same name stands on both sides and its own key
// signs it, so no known authority vouches for it. It is valid for an hour from now, so its dates
// are no reason to refuse it.
std::unique_ptr<httplib::Server> SelfSignedServer() {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key{EVP_EC_gen("P-256"), EVP_PKEY_free};
    const std::unique_ptr<X509, decltype(&X509_free)> certificate{X509_new(), X509_free};
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    X509_set_issuer_name(certificate.get(), name);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), 0);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    // The server's TLS context takes its own references to both objects, so the pointers here can
    // release theirs on return.
    return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

TEST(Http, SendsNothingToAServerWithAnUntrustedCertificate) {
    // The handler must never run: the connection has to fail before the token is sent.
    const LocalServer server([](const auto&, auto&) { ADD_FAILURE() << "the post arrived"; }, SelfSignedServer());

    EXPECT_THAT(Await(HttpRequest::PostForm(server.Url("https"), {{"token", "t"}})).error, HasSubstr("certificate"));
}

TEST(Http, OnlyHttpsAndThisMachineAreConfidential) {
    for (const char* url : {"https://cards.example", "HTTPS://cards.example:8443", "http://127.0.0.1:8080",
                            "http://127.9.9.9", "http://localhost", "http://[::1]:80"}) {
        EXPECT_TRUE(Url::IsConfidential(url)) << url;
    }
    // Several hold a local address in the wrong place: as the start of a longer host name, as a
    // user name before the @, or in the path.
    for (const char* url : {"", "http://cards.example", "http://127.0.0.1.example", "http://127.0.0.1@cards.example",
                            "http://localhost.example", "http://cards.example/127.0.0.1", "ftp://127.0.0.1"}) {
        EXPECT_FALSE(Url::IsConfidential(url)) << url;
    }
}

TEST(Http, SpeaksNoOtherProtocol) {
    const TemporaryFolder folder;
    Files::WriteText(folder.Path() / "secret", "words");

    const HttpResponse response = Await(HttpRequest::PostForm("file://" + (folder.Path() / "secret").string(), {}));

    EXPECT_FALSE(response.Succeeded());
    EXPECT_EQ(response.text, "");
}

}  // namespace
}  // namespace Brackwood
