/*
 * Holds an event's two lists, the code's listeners and the scene's bound calls, and raises them
 * with the bound calls first. A raise shares the lists by pointer and changes leave a shared list
 * alone, so a listener may add, remove or clear while the event is being raised.
 */
#include "engine/core/event.h"

#include <algorithm>

namespace Brackwood {

void EventBase::RemoveAll(const Object* owner) {
    std::erase_if(EditListeners(), [&](const Listener& listener) { return listener.owner == owner; });
}

int EventBase::Clear() {
    const int count = ListenerCount();
    listeners.reset();
    return count;
}

int EventBase::ListenerCount() const {
    if (!listeners) return 0;
    // Listeners whose owner is gone stay in the list until the next edit, so they are skipped in
    // the count.
    return static_cast<int>(std::ranges::count_if(*listeners, [](const Listener& l) { return bool(l.owner); }));
}

void EventBase::Bind(std::vector<BoundCall> calls) {
    boundCalls = std::make_shared<const std::vector<BoundCall>>(std::move(calls));
}

std::span<const BoundCall> EventBase::BoundCalls() const {
    return boundCalls ? std::span(*boundCalls) : std::span<const BoundCall>();
}

void EventBase::AddListener(Ref<Object> owner, const Identity& identity, Call call) {
    EditListeners().push_back({std::move(owner), identity, std::move(call)});
}

void EventBase::RemoveListener(const Object* owner, const Identity& identity) {
    // Spares making an empty list just to remove nothing from it.
    if (!listeners) return;
    auto& list = EditListeners();
    const auto matches = [&](const Listener& listener) {
        return listener.owner == owner && listener.identity == identity;
    };
    // A bindable event loses all matches, any other just the newest: of A, B, A the last A goes.
    if (IsBindable()) {
        std::erase_if(list, matches);
    } else if (const auto last = std::find_if(list.rbegin(), list.rend(), matches); last != list.rend()) {
        // The base of a reverse iterator lies one past its element, hence the step on before the
        // conversion.
        list.erase(std::next(last).base());
    }
}

void EventBase::RaiseListeners(const void* arguments, Arguments packed) const {
    const auto boundAtStart = boundCalls;
    // Copying the pointer lifts the use count above one, which is what makes EditListeners copy
    // the list.
    const auto listenersAtStart = listeners;
    if (boundAtStart) {
        for (const BoundCall& call : *boundAtStart) {
            if (call.target)
                (*call.operation)(*call.target, call.fixedArguments.empty() ? packed : call.fixedArguments);
        }
    }
    if (!listenersAtStart) return;
    for (const Listener& listener : *listenersAtStart) {
        // Checked at each call, since an earlier listener may have destroyed this owner.
        if (listener.owner) listener.call(*listener.owner, arguments);
    }
}

std::vector<EventBase::Listener>& EventBase::EditListeners() {
    if (!listeners) {
        listeners = std::make_shared<std::vector<Listener>>();
    } else if (listeners.use_count() > 1) {
        listeners = std::make_shared<std::vector<Listener>>(*listeners);
    }
    std::erase_if(*listeners, [](const Listener& listener) { return !listener.owner; });
    return *listeners;
}

}  // namespace Brackwood
