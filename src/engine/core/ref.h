#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <typeinfo>

namespace Brackwood {

/// Anything that a `Ref` can point at and that can own an event listener.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    bool IsDestroyed() const { return *anchor == nullptr; }

protected:
    /// Empties every handle to this object, ahead of the freeing of its memory.
    void ReleaseHandles() { *anchor = nullptr; }

private:
    template <class T>
    friend class Ref;

    std::shared_ptr<Object*> anchor;
};

[[noreturn]] void ThrowEmptyRef(const std::type_info& type);

/// A weak handle: empty once its target is destroyed. Using an empty one throws.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : anchor(target ? static_cast<const Object*>(target)->anchor : nullptr) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : anchor(other.anchor) {}

    /// The target, or null. Never store it.
    T* Get() const { return static_cast<T*>(Target()); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!Target()) ThrowEmptyRef(typeid(T));
        return Get();
    }
    explicit operator bool() const { return Target() != nullptr; }

    /// The same target as a `U`; empty when it is not one.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Target());
    }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return Target() == other.Target();
    }
    bool operator==(const Object* other) const { return Target() == other; }

private:
    template <class U>
    friend class Ref;

    Object* Target() const { return anchor ? *anchor : nullptr; }

    std::shared_ptr<Object*> anchor;
};

}  // namespace Brackwood
