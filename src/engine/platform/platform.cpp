/*
 * Holds a pointer to the running platform without owning it; SetCurrentPlatform must come first,
 * and the platform must outlive each use through CurrentPlatform.
 */
#include "engine/platform/platform.h"

#include <stdexcept>

#include "engine/core/service.h"

namespace Brackwood {
namespace {

struct PlatformLink {
    Platform* platform = nullptr;
};

}  // namespace

Platform& CurrentPlatform() {
    Platform* platform = Service<PlatformLink>().platform;
    if (platform == nullptr) throw std::logic_error("No application is running.");
    return *platform;
}

void SetCurrentPlatform(Platform& platform) {
    Service<PlatformLink>().platform = &platform;
}

}  // namespace Brackwood
