#pragma once

#include <cstddef>
#include <utility>

namespace trove {

/// The base of everything that several owners share: nodes, actions, textures, listeners. A fresh object has one
/// reference, which `create` hands to the autorelease pool: unless something retains it, it lives until the end of
/// the frame. Engine thread only.
class RefCounted {
public:
    RefCounted() = default;
    RefCounted(const RefCounted&) = delete;
    RefCounted& operator=(const RefCounted&) = delete;
    virtual ~RefCounted() = default;

    void retain() { ++references; }
    void release() {
        if (--references == 0)
            delete this;
    }
    [[nodiscard]] int getReferenceCount() const { return references; }

private:
    int references = 1;
};

/// Hands the object's first reference to the pool, which lets go of it at the end of the frame.
void autorelease(RefCounted* object);
/// Lets go of everything in the pool. The engine calls it after every frame.
void drainAutoreleasePool();

/// Makes a node, action or listener. What it gives lives to the end of the frame unless retained.
template <typename Kind, typename... Arguments>
Kind* create(Arguments&&... arguments) {
    Kind* object = new Kind(std::forward<Arguments>(arguments)...);
    autorelease(object);
    return object;
}

/// A retaining pointer: holds one reference for as long as it points.
template <typename Kind>
class Ptr {
public:
    Ptr() = default;
    Ptr(std::nullptr_t) {}
    Ptr(Kind* object) : object(object) {
        if (object)
            object->retain();
    }
    Ptr(const Ptr& other) : Ptr(other.object) {}
    Ptr(Ptr&& other) noexcept : object(std::exchange(other.object, nullptr)) {}
    template <typename Other>
    Ptr(const Ptr<Other>& other) : Ptr(other.get()) {}
    ~Ptr() { reset(); }

    Ptr& operator=(Ptr other) noexcept {
        std::swap(object, other.object);
        return *this;
    }

    void reset() {
        if (Kind* old = std::exchange(object, nullptr))
            old->release();
    }

    [[nodiscard]] Kind* get() const { return object; }
    Kind* operator->() const { return object; }
    Kind& operator*() const { return *object; }
    explicit operator bool() const { return object != nullptr; }
    operator Kind*() const { return object; }

private:
    Kind* object = nullptr;
};

} // namespace trove
