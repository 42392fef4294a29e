// Lifetime. An Object counts its owners and is deleted with the last of them; an owner is a Ref.
// `create` gives the new object to the release pool, which owns it until the end of the frame, so a
// plain pointer is good for as long as it takes to hand the object to its real owner.
// All of this belongs to the main thread.
#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

namespace engine {

class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    int referenceCount() const { return references_; }
    // How many objects exist in the process.
    static int liveCount();

private:
    template <class>
    friend class Ref;
    friend class Watch;

    void acquire() { ++references_; }
    void letGo();

    int references_ = 0;
    struct LifeSign* lifeSign_ = nullptr;
};

// An owning pointer. It converts to a plain pointer, which never owns. A member of this type needs only a
// forward declaration of T.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : pointer_(object), object_(object) { acquire(); }
    Ref(const Ref& other) : pointer_(other.pointer_), object_(other.object_) { acquire(); }
    Ref(Ref&& other) noexcept { swap(other); }
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : Ref(other.get()) {}
    ~Ref() {
        if (object_)
            object_->letGo();
    }

    Ref& operator=(Ref other) noexcept {
        swap(other);
        return *this;
    }

    T* get() const { return pointer_; }
    T* operator->() const { return pointer_; }
    T& operator*() const { return *pointer_; }
    operator T*() const { return pointer_; }

private:
    void acquire() {
        if (object_)
            object_->acquire();
    }
    void swap(Ref& other) noexcept {
        std::swap(pointer_, other.pointer_);
        std::swap(object_, other.object_);
    }

    T* pointer_ = nullptr;
    Object* object_ = nullptr;
};

// Makes the release pool one of the object's owners until the end of the frame.
void keepForFrame(Ref<Object> object);
void drainReleasePool();

// Constructs a T, runs its `bool init()` if it has one, and gives it to the release pool.
// Null when `init` fails.
template <class T, class... Args>
T* create(Args&&... args) {
    Ref<T> object(new T(std::forward<Args>(args)...));
    if constexpr (requires { object->init(); }) {
        if (!object->init())
            return nullptr;
    }
    keepForFrame(object);
    return object;
}

// Constructs a T whose only owner is the result, for objects whose reference count is looked at.
template <class T, class... Args>
Ref<T> makeRef(Args&&... args) {
    return Ref<T>(new T(std::forward<Args>(args)...));
}

// Knows whether an object still exists, without owning it.
class Watch {
public:
    Watch() = default;
    explicit Watch(Object* object);
    Watch(const Watch& other);
    Watch& operator=(Watch other) noexcept;
    ~Watch();

    bool alive() const;

private:
    LifeSign* sign_ = nullptr;
};

// A pointer that turns null when its object is destroyed.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* object) : pointer_(object), watch_(object) {}

    T* get() const { return watch_.alive() ? pointer_ : nullptr; }
    T* operator->() const { return get(); }
    operator T*() const { return get(); }

private:
    T* pointer_ = nullptr;
    Watch watch_;
};

// Wraps a callback that is stored outside its owner: once the owner is gone, calling it does nothing.
template <class Function>
auto guarded(Object* owner, Function function) {
    return [ watch = Watch(owner), function = std::move(function) ]<class... Args>
    requires std::invocable<const Function&, Args...>(Args && ... args) {
        if (watch.alive())
            function(std::forward<Args>(args)...);
    };
}

} // namespace engine
