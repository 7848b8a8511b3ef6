#pragma once

#include <functional>

namespace Brackwood {

namespace Services {

void OnShutdown(std::function<void()> destroy);
/// Destroys every service, the newest first.
void Shutdown();

}  // namespace Services

/// The running application's one `T`, made on first use. This takes the place of mutable statics, so that an
/// application that shuts down leaves nothing behind.
template <class T>
T& Service() {
    static T* instance = nullptr;
    if (!instance) {
        instance = new T();
        Services::OnShutdown([] {
            delete instance;
            instance = nullptr;
        });
    }
    return *instance;
}

}  // namespace Brackwood
