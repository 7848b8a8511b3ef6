#pragma once

#include <any>
#include <array>
#include <cstring>
#include <functional>
#include <span>
#include <tuple>
#include <vector>

#include "engine/core/ref.h"

namespace Brackwood {

/// How a value travels to an operation that a scene has bound: handles lose their type, the rest stay as they are.
template <class V>
struct Argument {
    using Packed = V;
    static std::any Lend(const Packed& value) { return value; }
    static const V& Unpack(const std::any& packed) { return std::any_cast<const V&>(packed); }
};

/// A raise lends its handles by address, since a handle is too big to be held by `std::any` without memory of its
/// own, and a slider raises its event every frame. A scene's own arguments hold the handle itself.
template <class T>
struct Argument<Ref<T>> {
    using Packed = Ref<Object>;
    static std::any Lend(const Packed& value) { return &value; }
    static Ref<T> Unpack(const std::any& packed) {
        if (const auto* lent = std::any_cast<const Packed*>(&packed)) return (*lent)->template As<T>();
        return std::any_cast<const Packed&>(packed).template As<T>();
    }
};

using Arguments = std::span<const std::any>;

/// One call that a scene file has bound to an event.
struct BoundCall {
    Ref<Object> target;
    const std::function<void(Object&, Arguments)>* operation = nullptr;
    /// Empty when the call takes the event's own arguments, or none.
    std::vector<std::any> fixedArguments;
};

/// The part of every `Event` that does not depend on its arguments.
class EventBase {
public:
    /// Takes away every listener of `owner`, also those that were added as functions.
    void RemoveAll(const Object* owner);
    /// Takes away the code's listeners and says how many there were. Bound calls stay.
    int Clear();
    int ListenerCount() const;

    /// Makes this an event that scenes can bind, on which a removal takes away every match.
    void Bind(std::vector<BoundCall> calls);
    bool IsBindable() const { return boundCalls != nullptr; }
    std::span<const BoundCall> BoundCalls() const;

protected:
    using Identity = std::array<std::byte, sizeof(void (Object::*)())>;
    /// Takes a pointer to the tuple of the event's arguments.
    using Call = std::function<void(Object&, const void*)>;

    template <class Method>
    static Identity Identify(Method method) {
        static_assert(sizeof(Method) == sizeof(Identity));
        Identity identity;
        std::memcpy(identity.data(), &method, sizeof method);
        return identity;
    }

    void AddListener(Ref<Object> owner, const Identity& identity, Call call);
    void RemoveListener(const Object* owner, const Identity& identity);
    void RaiseListeners(const void* arguments, Arguments packed) const;

private:
    struct Listener {
        Ref<Object> owner;
        Identity identity;
        Call call;
    };

    std::vector<Listener>& EditListeners();

    // Both lists are shared with the raises under way, and copied before a change.
    std::shared_ptr<std::vector<Listener>> listeners;
    std::shared_ptr<const std::vector<BoundCall>> boundCalls;
};

/// A list of listeners. A raise calls those that were there when it began, but never one whose owner is destroyed.
/// A listener takes all of the event's arguments or none.
template <class... Args>
class Event : public EventBase {
public:
    /// `event.Add(this, &Self::Handler)`; a function in place of the member can only be taken away by `RemoveAll`.
    template <class Owner, class Handler>
    void Add(Owner* owner, Handler handler) {
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            AddListener(owner, Identify(handler), [handler](Object& self, const void* arguments) {
                CallWith(arguments, handler, static_cast<Owner&>(self));
            });
        } else {
            AddListener(owner, {}, [handler](Object&, const void* arguments) { CallWith(arguments, handler); });
        }
    }

    template <class Method>
    void Remove(const Object* owner, Method method) {
        RemoveListener(owner, Identify(method));
    }

    void Raise(Args... args) const {
        const Tuple arguments(args...);
        if (BoundCalls().empty()) return RaiseListeners(&arguments, {});
        const std::tuple<typename Argument<std::decay_t<Args>>::Packed...> values{args...};
        const auto packed = std::apply(
            [](const auto&... value) {
                return std::array<std::any, sizeof...(Args)>{Argument<std::decay_t<Args>>::Lend(value)...};
            },
            values);
        RaiseListeners(&arguments, packed);
    }

private:
    using Tuple = std::tuple<const std::decay_t<Args>&...>;

    template <class Handler, class... Self>
    static void CallWith(const void* arguments, const Handler& handler, Self&... self) {
        if constexpr (std::is_invocable_v<Handler, Self&..., const std::decay_t<Args>&...>) {
            std::apply([&](const auto&... args) { std::invoke(handler, self..., args...); },
                       *static_cast<const Tuple*>(arguments));
        } else {
            std::invoke(handler, self...);
        }
    }
};

}  // namespace Brackwood
