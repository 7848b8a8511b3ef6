#pragma once

#include <string_view>

namespace Brackwood {

enum class OperatingSystem { Linux, Windows, MacOS, Android, IOS, Other };

/// The machine that the game runs on.
namespace Device {

OperatingSystem System();
/// "Linux", "Windows", "macOS", "Android", "iOS" or "Other".
std::string_view SystemName();
/// A phone or a tablet.
bool IsHandheld();
/// A handheld whose screen is at least this long from corner to corner. One with an unlikely density is a phone.
bool IsTablet(float leastInches);
/// Linux, Windows or macOS.
bool IsDesktop();
/// The screen's dots per inch; 0 when unknown.
float Dpi();
/// 0 when unknown.
int MemoryMegabytes();

/// Opens an http or https address in the browser. Anything else is refused with a warning.
bool OpenUrl(std::string_view url);

}  // namespace Device
}  // namespace Brackwood
