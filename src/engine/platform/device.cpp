/*
 * Answers questions about the device from the current platform's description and passes web
 * addresses on to it. The kind of device is worked out from the operating system, for tablets also
 * from screen size and dpi.
 */
#include "engine/platform/device.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/core/log.h"
#include "engine/platform/platform.h"
#include "engine/platform/screen.h"

namespace Brackwood::Device {
namespace {

// Refuses an address without "://", with nothing after it, or with a space or control character
// anywhere. Bytes are taken as unsigned, so those above 127 pass.
bool IsWebAddress(std::string_view url) {
    const size_t schemeEnd = url.find("://");
    if (schemeEnd == std::string_view::npos || url.ends_with("://")) return false;
    if (std::ranges::any_of(url, [](unsigned char letter) { return letter <= ' '; })) return false;

    std::string scheme(url.substr(0, schemeEnd));
    // Only the copied scheme is lowered, so "HTTPS" is accepted and the address itself stays as
    // given.
    std::ranges::transform(scheme, scheme.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return scheme == "http" || scheme == "https";
}

}  // namespace

OperatingSystem System() {
    return CurrentPlatform().Description().system;
}

std::string_view SystemName() {
    switch (System()) {
        case OperatingSystem::Linux: return "Linux";
        case OperatingSystem::Windows: return "Windows";
        case OperatingSystem::MacOS: return "macOS";
        case OperatingSystem::Android: return "Android";
        case OperatingSystem::IOS: return "iOS";
        case OperatingSystem::Other: break;
    }
    return "Other";
}

bool IsHandheld() {
    return System() == OperatingSystem::Android || System() == OperatingSystem::IOS;
}

bool IsTablet(float leastInches) {
    const float dpi = Dpi();
    // A dpi outside this range, 0 included, makes the answer false before the division is reached.
    const bool believable = dpi >= 80 && dpi <= 700;
    // A screen of 2400 by 1800 has a diagonal of 3000, which at 300 dpi makes 10 inches.
    return IsHandheld() && believable && glm::length(Screen::Size()) / dpi >= leastInches;
}

bool IsDesktop() {
    // A system reported as Other is neither handheld nor desktop.
    return !IsHandheld() && System() != OperatingSystem::Other;
}

float Dpi() {
    return CurrentPlatform().Description().dpi;
}

int MemoryMegabytes() {
    return CurrentPlatform().Description().memoryMegabytes;
}

bool OpenUrl(std::string_view url) {
    if (!IsWebAddress(url)) {
        Log::Warning("[Device] Not an http or https address: {}", url);
        return false;
    }
    if (CurrentPlatform().OpenUrl(std::string(url))) return true;
    Log::Warning("[Device] No browser could open {}", url);
    return false;
}

}  // namespace Brackwood::Device
