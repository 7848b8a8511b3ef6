#pragma once

#include <memory>

#include "engine/platform/platform.h"

namespace Brackwood {

class GlWindow;

/// The machine that a SimulatedPlatform pretends to be.
struct SimulatedDevice {
    static SimulatedDevice Desktop() { return {}; }
    static SimulatedDevice Phone() { return {OperatingSystem::Android, {2340, 1080}, 420, 6144}; }
    static SimulatedDevice Tablet() { return {OperatingSystem::IOS, {1024, 768}, 132, 6144}; }

    OperatingSystem system = OperatingSystem::Linux;
    PixelSize screen{1280, 720};  ///< Of the display too.
    float dpi = 96;
    int memoryMegabytes = 16384;
};

struct Simulation {
    SimulatedDevice device{};
    double frameRate = 60;  ///< Fixed, whatever rate the game aims for.
    std::uint32_t seed = 1;
    bool graphics = false;  ///< Gives an offscreen OpenGL ES 3 context.
    SoundOutput sound = SoundOutput::None;
};

/// A machine for tests and tools: a fixed step, a fixed seed, and only the input that is posted to it.
class SimulatedPlatform final : public Platform {
public:
    SimulatedPlatform(const Simulation& settings, std::filesystem::path folder);
    ~SimulatedPlatform() override;

    /// The event arrives with the next frame.
    void Post(PlatformEvent event);
    /// As when the player drags the window's corner or turns the phone.
    void Resize(PixelSize size);
    double FrameSeconds() const { return frameSeconds; }
    void SetFrameSeconds(double seconds) { frameSeconds = seconds; }
    /// With graphics, every frame is drawn unless this is switched off.
    void SetWantsPicture(bool wanted) { wantsPicture = wanted; }
    const std::vector<std::string>& OpenedUrls() const { return openedUrls; }

    double BeginFrame() override { return frameSeconds; }
    void FinishFrame(double /*leastSeconds*/) override {}
    std::uint32_t RandomSeed() override { return simulation.seed; }

    void PollEvents(std::vector<PlatformEvent>& events) override;
    void SetTextEntry(bool /*active*/) override {}

    PixelSize ScreenSize() const override { return screenSize; }
    PixelSize DisplaySize() const override { return simulation.device.screen; }
    WindowMode Mode() const override { return mode; }
    void SetMode(WindowMode newMode, PixelSize size) override;
    bool HasGraphics() const override { return simulation.graphics; }
    bool WantsPicture() const override { return simulation.graphics && wantsPicture; }
    /// The picture stays where it can be read. The frame is finished as a swap would finish it: a driver that is
    /// never told that a frame is over keeps every frame's queued work, and with it every buffer that was replaced.
    void Present() override;

    SoundOutput Sound() const override { return simulation.sound; }
    const DeviceDescription& Description() const override { return description; }
    const std::filesystem::path& DataFolder() const override { return dataFolder; }
    bool OpenUrl(const std::string& url) override;

private:
    Simulation simulation;
    DeviceDescription description;
    std::filesystem::path dataFolder;
    double frameSeconds;
    PixelSize screenSize;
    PixelSize requestedSize;
    WindowMode mode = WindowMode::Windowed;
    bool wantsPicture = true;
    std::unique_ptr<GlWindow> window;
    std::vector<PlatformEvent> posted;
    std::vector<std::string> openedUrls;
};

}  // namespace Brackwood
