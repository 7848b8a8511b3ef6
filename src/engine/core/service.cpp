/*
 * Keeps a stack of clean-up functions that OnShutdown fills and Shutdown runs, newest first.
 */
#include "engine/core/service.h"

#include <vector>

namespace Brackwood::Services {
namespace {

std::vector<std::function<void()>>& Destroyers() {
    static std::vector<std::function<void()>> destroyers;
    return destroyers;
}

}  // namespace

void OnShutdown(std::function<void()> destroy) {
    Destroyers().push_back(std::move(destroy));
}

void Shutdown() {
    while (!Destroyers().empty()) {
        // Taken off the list before it runs, so it may itself register another destroyer, which
        // the loop then runs too.
        const auto destroy = std::move(Destroyers().back());
        Destroyers().pop_back();
        destroy();
    }
}

}  // namespace Brackwood::Services
