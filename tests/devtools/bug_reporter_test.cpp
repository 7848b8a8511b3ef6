/*
 * Fills in and submits the bug form through simulated input, then checks what arrives at a local
 * card service and what the player and the log get to see. The fixture loads a small scene and
 * listens to the reporter's two signals, which both write to `outcome`; Submit clears that string
 * and waits until it is filled again. To reach the service, a test starts a CardServer, writes its
 * address with WriteSettings, calls FillIn and Submit, and then reads `outcome` and Posts. BugForm
 * runs the same fixture without graphics, for cases that end before anything is sent.
 */
#include <gmock/gmock.h>

#include <condition_variable>
#include <nlohmann/json.hpp>
#include <numbers>

#include "devtools/bug_report/bug_drawing_mode.h"
#include "devtools/bug_report/bug_reporter_to_trello.h"
#include "engine/application.h"
#include "engine/platform/files.h"
#include "engine/render/line_renderer.h"
#include "engine/render/picture.h"
#include "engine/ui/ui_text_field.h"
#include "support/local_server.h"
#include "support/test_game.h"

namespace Brackwood {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

constexpr const char* kKey = "k3yk3y";
// The `&` and `/` must be escaped in a form body, as a token sent raw would come apart at the `&`.
constexpr const char* kToken = "t0k&n/t0ken";
constexpr const char* kCard = R"({"id": "5f3a9C"})";
constexpr Vec2 kRingCentre{640, 330};
constexpr float kRingRadius = 120;

/// The card service. Each post gets the next of `answers`, and no answer at all once they have run out.
class CardServer {
public:
    struct Answer {
        int status;
        std::string text;
    };

    explicit CardServer(std::vector<Answer> answers)
        : answers(std::move(answers)), server([this](const auto& post, auto& reply) { Take(post, reply); }) {}

    // Wakes a Take that is still withholding its answer, while the mutex and the condition it
    // waits on are alive.
    ~CardServer() {
        const std::lock_guard lock(mutex);
        closing = true;
        closed.notify_all();
    }

    std::string Url() const { return server.Url(); }

    std::vector<httplib::Request> Posts() {
        const std::lock_guard lock(mutex);
        return posts;
    }

private:
    void Take(const httplib::Request& post, httplib::Response& reply) {
        std::unique_lock lock(mutex);
        posts.push_back(post);
        // The post just stored is counted too: with two answers the third post waits here, and
        // with none the first does. The wait gives up the mutex, so Posts can still be called
        // meanwhile.
        if (posts.size() > answers.size()) return closed.wait(lock, [this] { return closing; });
        reply.status = answers[posts.size() - 1].status;
        reply.set_content(answers[posts.size() - 1].text, "application/json");
    }

    std::mutex mutex;
    std::condition_variable closed;
    bool closing = false;
    std::vector<Answer> answers;
    std::vector<httplib::Request> posts;
    // Declared last, so that it is built after the members that Take uses and destroyed before
    // them.
    LocalServer server;
};

// Splits at `&` before decoding, so that an escaped `%26` within a value does not cut it in two.
std::vector<std::string> FormFields(const std::string& body) {
    std::vector<std::string> fields;
    std::istringstream stream(body);
    for (std::string field; std::getline(stream, field, '&');) {
        fields.push_back(httplib::detail::decode_url(field, true));
    }
    return fields;
}

class BugReport : public testing::Test {
protected:
    explicit BugReport(bool graphics = true) : game({.graphics = graphics}) {
        game.LoadSceneText(R"(
            - prefab: persistent
            - {prefab: gameplay, with: {startView: /Bedroom}}
            - name: Bedroom
              components: [Camera2DView: {}]
              children: [{name: Walls, art: fixtures/bedroom#room}, {name: Bed, art: fixtures/bedroom#bed}]
        )",
                           "Day2_Night");
        game.Wait(1.5);
        Reporter()->onSubmitSuccess.Add(Reporter().Get(), [this](const std::string& id) { outcome = "card " + id; });
        Reporter()->onSubmitFailure.Add(Reporter().Get(), [this](const std::string& why) { outcome = why; });
    }

    static Ref<BugReporterToTrello> Reporter() { return TestGame::Get<BugReporterToTrello>(); }
    static size_t Strokes() { return TestGame::Get<BugDrawingMode>()->Owner()->Children().size(); }

    void WriteSettings(const std::string& host, const std::string& key = kKey, const std::string& list = "11st") {
        const nlohmann::json settings{
            {"API_HOST", host}, {"TRELLO_KEY", " " + key}, {"TRELLO_TOKEN", kToken}, {"LIST_ID", list}};
        Files::WriteText(game.DataFolder() / "CardService.json", settings.dump());
    }

    void FillIn() {
        game.PressKey(Key::Q);
        game.Tap("BugTitle");
        game.TypeText("[bug] The bed squeaks");
        game.Tap("BugDescription");
        game.TypeText("Twice & loudly");
    }

    void DrawRing() {
        game.Press(kRingCentre + Vec2(kRingRadius, 0));
        // 36 steps of pi/18, or 10 degrees, lead once around and back to the starting point at
        // (760, 330).
        for (int step = 1; step <= 36; ++step) {
            const float angle = step * std::numbers::pi_v<float> / 18;
            game.MoveTo(kRingCentre + kRingRadius * Vec2(std::cos(angle), std::sin(angle)));
        }
        game.Release();
    }

    void Submit() {
        outcome.clear();
        game.Tap("BugSubmit");
        game.WaitUntil(
            [&] {
                // The answer arrives in real time, so each look at `outcome` first sleeps for 2 ms
                // to let the request get on.
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
                return !outcome.empty();
            },
            600);
    }

    void ExpectFailure(const std::string& failure) {
        EXPECT_THAT(outcome, StartsWith(failure));
        EXPECT_TRUE(game.IsShown("BugStatus"));
        EXPECT_EQ(Reporter()->popupLbl->Text(), "Report Failed");
        EXPECT_TRUE(Reporter()->submitButton->IsInteractable());
        EXPECT_EQ(Reporter()->titleInput->Text(), "[bug] The bed squeaks");
        EXPECT_EQ(Reporter()->descriptionInput->Text(), "Twice & loudly");
        EXPECT_TRUE(game.Logged("[BugReporter] "));
        for (const std::string& line : game.LogLines()) {
            // These are fragments of the key and the token, so a value that is cut short or
            // percent-encoded is found as well: "t0k%26n" still contains "t0k".
            EXPECT_THAT(line + outcome, Not(testing::AnyOf(HasSubstr("k3y"), HasSubstr("t0k"))));
        }
    }

    TestGame game;
    std::string outcome;
};

TEST_F(BugReport, ReachesTheServiceWithAPictureOfTheGameAndTheMark) {
    CardServer server({{200, kCard}, {200, "{}"}});
    WriteSettings(server.Url() + "/");
    // Taken before the form opens, so that the form itself would show up as a difference in the
    // sent picture.
    const Picture bareGame = game.Screenshot();
    FillIn();
    game.Tap("BugFrequency");
    game.Tap(game.Find("BugFrequency")->FindChild("Options/List/Rows")->Child(1));
    game.Tap("BugDraw");
    DrawRing();
    game.Tap("BugDrawingDone");
    game.Wait(1);

    Submit();

    EXPECT_EQ(outcome, "card 5f3a9C");
    const auto posts = server.Posts();
    ASSERT_EQ(posts.size(), 2);
    EXPECT_EQ(posts[0].path, "/1/cards");
    EXPECT_THAT(FormFields(posts[0].body),
                ElementsAre("key=k3yk3y", "token=t0k&n/t0ken", "idList=11st", "name=[2_N] The bed squeaks",
                            fmt::format("desc=***Reporter***\nTester\n\n***Description***\nTwice & loudly\n\n"
                                        "***Frequency***\nOften\n\n***Level***\n**Scene:** Day2_Night\n"
                                        "**View:** Bedroom\n\n***Build Info***\n**Version:** {}\n**Platform:** Linux",
                                        Application::Version())));
    EXPECT_EQ(posts[1].path, "/1/cards/5f3a9C/attachments");
    EXPECT_EQ(posts[1].get_file_value("key").content, kKey);
    EXPECT_EQ(posts[1].get_file_value("token").content, kToken);
    const auto file = posts[1].get_file_value("file");
    EXPECT_EQ(file.filename, "bug_screenshot.png");
    EXPECT_EQ(file.content_type, "image/png");

    const Picture sent = Picture::DecodePng(file.content);
    ASSERT_EQ(sent.Pixels().size(), bareGame.Pixels().size());
    const Pixel mark = sent.At(kRingCentre.x, kRingCentre.y + kRingRadius);
    EXPECT_GT(mark.r, mark.g + 100);
    int strays = 0;
    for (int y = 0; y < sent.Height(); ++y) {
        for (int x = 0; x < sent.Width(); ++x) {
            // Pixels less than 10 from the line belong to the mark: at x = 640, y = 459 is left
            // out with a distance of 129 from the centre, and y = 460 is compared.
            const bool onRing = std::abs(glm::distance(Vec2(x, y), kRingCentre) - kRingRadius) < 10;
            // Film grain differs from frame to frame.
            if (!onRing && std::abs(sent.At(x, y).g - bareGame.At(x, y).g) > 24) ++strays;
        }
    }
    EXPECT_EQ(strays, 0);

    EXPECT_EQ(Reporter()->popupLbl->Text(), "Report Success");
    EXPECT_FALSE(Reporter()->submitButton->IsInteractable());
    game.Wait(1.6);
    EXPECT_FALSE(game.IsShown("BugForm"));
    EXPECT_EQ(Reporter()->titleInput->Text(), "");
    EXPECT_EQ(Strokes(), 0);
    EXPECT_TRUE(Reporter()->submitButton->IsInteractable());
}

TEST_F(BugReport, ABadAnswerKeepsTheInputsAndNoSecretReachesTheLog) {
    // The answer repeats the key and the token, the latter both escaped and plain, so a log that
    // quotes answers has to blank out the two spellings.
    const std::string echo = R"(no such key=k3yk3y or token=t0k%26n%2Ft0ken ("t0k&n/t0ken"))";
    const std::pair<std::vector<CardServer::Answer>, std::string> cases[] = {
        {{{401, echo}}, "Failed to create Trello card (status 401): HTTP status 401"},
        {{{200, "<html>" + echo}}, "Created card response had no id."},
        {{{200, R"({"id": "../boards/1"})"}}, "Created card response had no id."},
        {{{200, R"({"id": 7})"}}, "Created card response had no id."},
        {{{200, kCard}, {500, echo}}, "Failed to upload screenshot (status 500): HTTP status 500"},
    };
    FillIn();
    for (const auto& [answers, failure] : cases) {
        CardServer server(answers);
        WriteSettings(server.Url());
        Submit();
        ExpectFailure(failure);
        // A refused card must end the report: the first four cases see one post, and just the last
        // gets as far as the picture.
        EXPECT_EQ(server.Posts().size(), answers.size());
    }
    EXPECT_TRUE(
        game.Logged("Failed to create Trello card\nStatus: 401\nError: HTTP status 401\nResponse: no such key"));
}

TEST_F(BugReport, OnlyAShortPrintableStartOfALongAnswerReachesTheLog) {
    // Below the most that the service's answer may hold.
    std::string binary(4 << 20, '\0');
    // The even bytes become 0xFF and the odd ones stay 0, which the log has to spell as \xff\x00.
    for (size_t at = 0; at < binary.size(); at += 2) binary[at] = '\xff';
    const std::string card = R"({"id": "5f3a9C", "padding": ")" + std::string(4 << 20, 'x') + "\"}";
    FillIn();
    CardServer server({{200, card}, {500, binary}});
    WriteSettings(server.Url());
    Submit();
    ExpectFailure("Failed to upload screenshot (status 500)");

    EXPECT_TRUE(game.Logged(fmt::format("Create card success (status 200): {{\"id\": \"5f3a9C\"")));
    EXPECT_TRUE(game.Logged(fmt::format("xx... ({} bytes)", card.size())));
    EXPECT_TRUE(game.Logged("Response: \\xff\\x00\\xff\\x00"));
    EXPECT_TRUE(game.Logged(fmt::format("... ({} bytes)", binary.size())));
    for (const std::string& line : game.LogLines()) {
        EXPECT_LT(line.size(), 1000u);
        // Line breaks are let through since one entry may hold several lines. The parameter is
        // unsigned because std::isprint is undefined for negative values other than EOF.
        EXPECT_TRUE(std::ranges::all_of(line, [](unsigned char letter) {
            return letter == '\n' || std::isprint(letter);
        })) << line;
    }
}

TEST_F(BugReport, ASilentServerAndARefusedConnectionFreeTheButton) {
    Reporter()->requestTimeoutSeconds = 0.3f;
    FillIn();
    {
        // With no answers to give, it holds the first post back until the request's 0.3 seconds
        // run out.
        const CardServer silent({});
        WriteSettings(silent.Url());
        Submit();
        ExpectFailure("Failed to create Trello card (status 0): ");
        EXPECT_THAT(outcome, HasSubstr("time"));
    }
    // The block has destroyed the server but the settings still name its address, so now nothing
    // listens there.
    Submit();
    ExpectFailure("Failed to create Trello card (status 0): ");
    EXPECT_THAT(outcome, HasSubstr("connect"));
}

class BugForm : public BugReport {
protected:
    BugForm() : BugReport(/*graphics=*/false) {}
};

// The checks are met in order: key and token, list, host, then the picture, which cannot be taken
// without graphics.
TEST_F(BugForm, NothingIsSentWithoutSoundSettingsAndAPicture) {
    FillIn();
    Submit();
    ExpectFailure("Missing Trello credentials (key/token).");

    // The JSON breaks off within the key, so ExpectFailure also shows that the parse error is not
    // logged with the key in it.
    Files::WriteText(game.DataFolder() / "CardService.json", R"({"TRELLO_KEY": "k3yk3y)");
    Submit();
    ExpectFailure("Missing Trello credentials (key/token).");

    WriteSettings("cards.example", kKey, " ");
    Submit();
    ExpectFailure("Missing Trello LIST_ID.");

    WriteSettings("http://cards.example");
    Submit();
    ExpectFailure("API_HOST must be an https address.");

    WriteSettings("cards.example");
    Submit();
    ExpectFailure("Failed to capture screenshot.");
}

TEST_F(BugForm, ABlankTitleShakesAndComesBackToItsPlace) {
    game.PressKey(Key::Q);
    const Vec2 place = Spot("BugTitle").point;
    // A press may come while the last shake still runs, so the form must not take a shifted
    // position for the title's home.
    for (int press = 0; press < 3; ++press) {
        game.Tap("BugSubmit");
        game.Wait(0.1);
    }
    EXPECT_GT(glm::distance(Spot("BugTitle").point, place), 1);

    game.Wait(0.5);
    EXPECT_LT(glm::distance(Spot("BugTitle").point, place), 0.01f);
    EXPECT_FALSE(game.IsShown("BugStatus"));
}

TEST_F(BugForm, ShortStrokesVanishLongOnesStopGrowingAndAllGoWithTheForm) {
    const auto overlay = game.Get<BugDrawingMode>();
    overlay->positionsBeforeDone = 20;
    overlay->maxPoints = 40;
    // Makes a stroke of `points` points, counting the press. The second move of each round is one
    // pixel long and must add no point: if it did, drawPoints(20) would give 39 and the stroke
    // would stay.
    const auto drawPoints = [&](int points) {
        game.Press({100, 300});
        for (int point = 1; point < points; ++point) {
            game.MoveTo({100.f + 20 * point, 300});
            game.MoveTo({101.f + 20 * point, 300});
        }
        game.Release();
    };
    game.PressKey(Key::Q);
    game.Tap("BugDraw");

    drawPoints(20);
    EXPECT_EQ(Strokes(), 0);
    drawPoints(21);
    drawPoints(50);
    game.Tap("BugDrawingDone");
    drawPoints(25);
    ASSERT_EQ(Strokes(), 2);
    EXPECT_EQ(overlay->Owner()->Child(1)->GetComponent<LineRenderer>()->positions.size(), 40);

    game.Tap("BugDraw");
    // Closes the form in the middle of drawing, which must leave neither strokes nor the drawing
    // mode behind for the next opening.
    game.PressKey(Key::Q);
    EXPECT_EQ(Strokes(), 0);
    game.PressKey(Key::Q);
    EXPECT_TRUE(game.IsShown("BugTitle"));
}

}  // namespace
}  // namespace Brackwood
