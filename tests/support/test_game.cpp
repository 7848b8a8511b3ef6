/*
 * Drives the application frame by frame on a simulated platform. Input is posted as a platform
 * event and followed by one frame, while waits and scene loads repeat `Step` until they are
 * satisfied. The folders, the log, the extra types and the list of sounds last as long as the
 * `TestGame`; `Launch` replaces only the platform and the application, which is how a restart
 * finds the earlier data again.
 */
#include "support/test_game.h"

#include <fstream>

#include "devtools/devtool_types.h"
#include "engine/application.h"
#include "engine/audio/audio_system.h"
#include "engine/core/service.h"
#include "engine/platform/sdl_platform.h"
#include "engine/scene/scenes.h"
#include "engine/scene/type_registry.h"
#include "game_types.h"
#include "support/captured_log.h"
#include "support/temporary_folder.h"

namespace Brackwood {
namespace {

// Identifies the one finger that the pointer methods move on a handheld. A second finger posted
// through `Machine()` needs another number.
constexpr std::int64_t kFinger = 1;

/// Like World::Find, but a bare name finds a hidden object too.
Ref<SceneObject> FindAnywhere(std::string_view pathOrName) {
    if (auto shown = World::Find(pathOrName)) return shown;
    std::vector<Ref<SceneObject>> objects = World::Roots();
    // Searches breadth first: children join the end of the list while it is walked, so the match
    // nearest the roots wins. An index is used because the growing vector would invalidate
    // iterators. Only bare names are compared here.
    for (size_t next = 0; next < objects.size(); ++next) {
        if (objects[next]->Name() == pathOrName) return objects[next];
        std::ranges::copy(objects[next]->Children(), std::back_inserter(objects));
    }
    return {};
}

}  // namespace

/// An Object, so that it can listen to events.
struct TestGame::Parts : Object {
    Simulation simulation;
    CapturedLog log;
    TemporaryFolder folder;
    std::filesystem::path dataFolder = folder.Path() / "data";
    std::filesystem::path assetFolder = folder.Path() / "assets";
    // Kept so that `Launch` can register them again with each new application.
    std::vector<std::function<void(TypeRegistry&)>> extraTypes;
    std::vector<std::string> soundsPlayed;
    // Where the pointer was last sent: `MoveTo` starts from here and `Release` happens here.
    Vec2 pointer{0};
    Event<> frameEnded;
    // Members are destroyed from last to first, so the application goes before the platform it
    // runs on, and both go before the folder and the log.
    std::optional<SimulatedPlatform> platform;
    std::optional<Application> application;
};

TestGame::TestGame(const Simulation& settings) : parts(std::make_unique<Parts>()) {
    parts->simulation = settings;
    // The asset folder is not made here; the first `WriteAsset` creates it.
    std::filesystem::create_directory(parts->dataFolder);
    Launch();
}

// Defined here because `unique_ptr` needs the complete `Parts` to delete it.
TestGame::~TestGame() = default;

void TestGame::Launch() {
    // The old application must be gone before the platform under it is replaced.
    parts->application.reset();
    parts->platform.emplace(parts->simulation, parts->dataFolder).SetWantsPicture(false);

    const std::filesystem::path built = SdlPlatform::ProgramFolder();
    // Earlier folders hide later ones: a test's own assets come first, then the fixtures, then the
    // built assets.
    parts->application.emplace(Machine(), std::vector{parts->assetFolder, built / "fixtures", built / "assets"});
    RegisterGameTypes(Service<TypeRegistry>());
    RegisterDevtoolTypes(Service<TypeRegistry>());
    for (const auto& registerTypes : parts->extraTypes) registerTypes(Service<TypeRegistry>());
    // Subscribed at each launch. The list is not cleared, so it runs on across restarts.
    Service<AudioSystem>().clipStarted.Add(parts.get(),
                                           [this](Ref<AudioClip> clip) { SoundsPlayed().push_back(clip->Name()); });
}

// The function runs again at each launch, so it must be repeatable, and whatever it captures must
// live as long as the game.
void TestGame::Register(const std::function<void(TypeRegistry&)>& registerTypes) {
    parts->extraTypes.push_back(registerTypes);
    registerTypes(Service<TypeRegistry>());
}

void TestGame::WriteAsset(const std::string& path, std::string_view content) {
    const std::filesystem::path file = parts->assetFolder / path;
    std::filesystem::create_directories(file.parent_path());
    // The stream is a temporary, so the file is closed, and its content written out, before this
    // returns. An existing file is replaced.
    std::ofstream(file, std::ios::binary) << content;
}

void TestGame::WriteScene(const std::string& name, std::string_view yaml) {
    WriteAsset("scenes/" + name + "/scene.yaml", yaml);
}

void TestGame::Start() {
    LoadScene(Scenes::NameAt(0));
}

void TestGame::LoadScene(const std::string& name) {
    const std::shared_ptr<SceneLoad> load = Scenes::Load(name);
    // A load advances only while frames run, so this steps until it is done. Null skips the wait
    // and throws below.
    if (load) WaitUntil([&] { return load->IsDone(); });
    if (!load || load->HasFailed()) throw std::runtime_error("The scene '" + name + "' did not load.");
}

void TestGame::LoadSceneText(std::string_view yaml, const std::string& name) {
    WriteScene(name, yaml);
    LoadScene(name);
}

void TestGame::Restart() {
    // `Send` also runs a frame, in which the game can act on the request. A game that has already
    // quit is not asked again.
    if (!HasQuit()) Send(QuitRequest{});
    Launch();
}

void TestGame::RestartAfterCrash() {
    Launch();
}

bool TestGame::HasQuit() const {
    return parts->application->HasQuit();
}

const std::filesystem::path& TestGame::DataFolder() const {
    return parts->dataFolder;
}

Ref<SceneObject> TestGame::Find(std::string_view pathOrName) {
    if (auto object = FindAnywhere(pathOrName)) return object;
    throw std::runtime_error(fmt::format("There is no object '{}' in scene '{}'.", pathOrName, Scenes::Active().name));
}

bool TestGame::IsShown(std::string_view pathOrName) {
    return Find(pathOrName)->IsActiveInHierarchy();
}

void TestGame::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        parts->application->RunFrame();
        // Raised after the whole frame, so listeners see its finished state.
        parts->frameEnded.Raise();
    }
}

Event<>& TestGame::FrameEnded() {
    return parts->frameEnded;
}

void TestGame::StepLong(double seconds) {
    const double usual = Machine().FrameSeconds();
    Machine().SetFrameSeconds(seconds);
    Step();
    // `FramesIn` divides by this length, so leaving the long one in place would upset every later
    // wait.
    Machine().SetFrameSeconds(usual);
}

void TestGame::Wait(double seconds) {
    Step(FramesIn(seconds));
}

// The condition is tested before each frame and once more after the last. With a limit of 1 s at
// 1/30 s per frame, 30 frames run and the 31st failed test throws. A condition that already holds
// costs no frame and answers 0. `caller` puts the waiting line of the test into the message.
double TestGame::WaitUntil(const std::function<bool()>& condition, double mostSeconds, std::source_location caller) {
    int frames = 0;
    for (; !condition(); ++frames) {
        if (frames >= FramesIn(mostSeconds)) {
            throw std::runtime_error(
                fmt::format("{}:{}: still waiting after {} s.", caller.file_name(), caller.line(), mostSeconds));
        }
        Step();
    }
    return frames * Machine().FrameSeconds();
}

// Rounds to the nearest whole frame. At 1/30 s per frame 1.5 s gives 45 frames, but 0.01 s gives
// 0.3 and so none.
int TestGame::FramesIn(double seconds) {
    return static_cast<int>(std::lround(seconds / Machine().FrameSeconds()));
}

// Only a press is checked against the screen; a move or drag may go beyond its edge.
void TestGame::Press(const Spot& spot) {
    if (!Rect{{0, 0}, Screen::Size()}.Contains(spot.point)) {
        throw std::runtime_error(fmt::format("({}, {}) is off the screen.", spot.point.x, spot.point.y));
    }
    SendPointer(RawPointer::Action::Press, spot.point);
}

void TestGame::MoveTo(const Spot& spot, double seconds) {
    const Vec2 from = parts->pointer;
    const int frames = FramesIn(seconds);
    // The last step is sent separately, so that it lands exactly on the spot. Three frames visit
    // 1/3 and 2/3 of the way and then the end; zero seconds skips the loop and jumps there in one
    // frame.
    for (int frame = 1; frame < frames; ++frame) {
        SendPointer(RawPointer::Action::Move, Lerp(from, spot.point, static_cast<float>(frame) / frames));
    }
    SendPointer(RawPointer::Action::Move, spot.point);
}

void TestGame::Release() {
    SendPointer(RawPointer::Action::Release, parts->pointer);
}

void TestGame::Tap(const Spot& spot) {
    Press(spot);
    Release();
}

void TestGame::Drag(const Spot& from, const Spot& to, double seconds) {
    Press(from);
    MoveTo(to, seconds);
    Release();
}

void TestGame::Scroll(float notches) {
    Send(RawWheel{notches});
}

void TestGame::KeyDown(Key key) {
    Send(RawKey{RawKey::Action::Press, key});
}

void TestGame::KeyUp(Key key) {
    Send(RawKey{RawKey::Action::Release, key});
}

void TestGame::PressKey(Key key) {
    KeyDown(key);
    KeyUp(key);
}

void TestGame::TypeText(const std::string& text) {
    Send(RawText{text});
}

void TestGame::SetFocus(bool focused) {
    Send(FocusChange{focused});
}

void TestGame::SetPaused(bool paused) {
    Send(PauseChange{paused});
}

void TestGame::Resize(int width, int height) {
    Machine().Resize({width, height});
    Step();
}

// One frame per event, so the game sees a press and its release in different frames.
void TestGame::Send(PlatformEvent event) {
    Machine().Post(std::move(event));
    Step();
}

void TestGame::SendPointer(RawPointer::Action action, Vec2 point) {
    parts->pointer = point;
    Send(RawPointer{action, Device::IsHandheld() ? kFinger : RawPointer::kMouse, point});
}

std::vector<std::string>& TestGame::SoundsPlayed() {
    return parts->soundsPlayed;
}

const std::vector<std::string>& TestGame::OpenedUrls() const {
    return parts->platform->OpenedUrls();
}

testing::AssertionResult TestGame::Logged(std::string_view text) {
    return parts->log.Contains(text);
}

std::vector<std::string> TestGame::LogLines() const {
    return parts->log.Lines();
}

std::vector<std::string> TestGame::UnexpectedLines() const {
    return parts->log.Unexpected();
}

void TestGame::ClearLog() {
    parts->log.Clear();
}

SimulatedPlatform& TestGame::Machine() {
    return *parts->platform;
}

}  // namespace Brackwood
