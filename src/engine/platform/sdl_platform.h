/*
 * Declares the platform that runs on SDL, with one window and the steady clock. BeginFrame
 * measures from its previous call, and FinishFrame sleeps until a due time of its own, so the two
 * keep separate time points.
 */
#pragma once

#include <chrono>

#include "engine/platform/gl_window.h"
#include "engine/platform/platform.h"

namespace Brackwood {

/// The real machine. Throws a one-line reason when the game cannot run on it.
class SdlPlatform final : public Platform {
public:
    SdlPlatform();

    /// The folder that holds the executable.
    static std::filesystem::path ProgramFolder();

    // The first call counts from construction.
    double BeginFrame() override;
    void FinishFrame(double leastSeconds) override;
    std::uint32_t RandomSeed() override;

    void PollEvents(std::vector<PlatformEvent>& events) override;
    void SetTextEntry(bool active) override;

    PixelSize ScreenSize() const override;
    PixelSize DisplaySize() const override;
    WindowMode Mode() const override { return mode; }
    void SetMode(WindowMode newMode, PixelSize size) override;
    bool HasGraphics() const override { return true; }
    bool WantsPicture() const override;
    void Present() override;

    SoundOutput Sound() const override { return SoundOutput::Speakers; }
    const DeviceDescription& Description() const override { return description; }
    const std::filesystem::path& DataFolder() const override { return dataFolder; }
    bool OpenUrl(const std::string& url) override;

private:
    using Clock = std::chrono::steady_clock;

    // Declared first, so it is open before SDL is asked for the description and data folder.
    GlWindow window;
    // The mode last asked for, which the window manager may not have granted.
    WindowMode mode = WindowMode::Windowed;
    DeviceDescription description;
    std::filesystem::path dataFolder;
    Clock::time_point frameStart = Clock::now();
    // With a step of 16 ms and a due time of 100, finishing at 110 sleeps until 116; finishing at
    // 120 makes 120 the new due time.
    Clock::time_point frameDue = frameStart;
};

}  // namespace Brackwood
