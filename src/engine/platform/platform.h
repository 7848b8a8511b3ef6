#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/device.h"
#include "engine/platform/platform_event.h"
#include "engine/platform/screen.h"

namespace Brackwood {

struct DeviceDescription {
    OperatingSystem system = OperatingSystem::Linux;
    float dpi = 0;
    int memoryMegabytes = 0;
};

/// Where the sound goes.
enum class SoundOutput {
    Speakers,
    None,     ///< Nothing is decoded or mixed; sources still keep time.
    Recorded  ///< Mixed into memory, a frame at a time.
};

/// The one seam between the engine and the machine. The game sees it through Input, Screen, Device and Files.
class Platform {
public:
    virtual ~Platform() = default;

    /// The real seconds since the previous call.
    virtual double BeginFrame() = 0;
    /// Sleeps until the frame has lasted this long.
    virtual void FinishFrame(double leastSeconds) = 0;
    virtual std::uint32_t RandomSeed() = 0;

    /// Appends all that happened since the previous call.
    virtual void PollEvents(std::vector<PlatformEvent>& events) = 0;
    virtual void SetTextEntry(bool active) = 0;

    virtual PixelSize ScreenSize() const = 0;
    virtual PixelSize DisplaySize() const = 0;
    virtual WindowMode Mode() const = 0;
    virtual void SetMode(WindowMode mode, PixelSize size) = 0;
    /// Whether an OpenGL ES 3 context is current. This never changes.
    virtual bool HasGraphics() const = 0;
    /// Whether anybody would see this frame.
    virtual bool WantsPicture() const = 0;
    virtual void Present() = 0;

    virtual SoundOutput Sound() const = 0;
    virtual const DeviceDescription& Description() const = 0;
    virtual const std::filesystem::path& DataFolder() const = 0;
    virtual bool OpenUrl(const std::string& url) = 0;
};

/// The running application's platform. Throws when there is none.
Platform& CurrentPlatform();
void SetCurrentPlatform(Platform& platform);

}  // namespace Brackwood
