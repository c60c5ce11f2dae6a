#pragma once
// Weak references to engine objects. An object that may be referred to across frames derives from `Tracked`;
// a `Handle<T>` keeps a pointer to it together with a weak reference to its life token, so the handle can tell
// when its target is gone instead of dangling.

#include <cassert>
#include <concepts>
#include <cstddef>
#include <memory>

namespace engine {

// Owns the life token that handles watch. The token dies with the object (after the derived destructor bodies
// have run), so handles still see the object alive during its own teardown notices.
class Tracked {
public:
    Tracked() = default;
    // A copy is a different object with a life of its own.
    Tracked(const Tracked&) : Tracked() {}
    // NOLINTNEXTLINE(bugprone-unhandled-self-assignment): an assigned object keeps its own life token
    Tracked& operator=(const Tracked&) { return *this; }
    ~Tracked() = default;

    // The token a handle or a signal subscription watches to learn that this object is gone.
    [[nodiscard]] std::weak_ptr<const void> LifeToken() const { return _life; }

private:
    std::shared_ptr<const char> _life = std::make_shared<const char>('\0');
};

// A weak reference to a `Tracked` object of type T (or a subclass). Empty, or pointing at a destroyed target,
// it yields nullptr. Main thread only, like the objects it points at.
template <typename T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}  // NOLINT(google-explicit-constructor): reads like a pointer
    // Refers to `target`, or to nothing when it is null.
    Handle(T* target) : _target(target) {  // NOLINT(google-explicit-constructor)
        if (target) _life = target->LifeToken();
    }
    Handle(T& target) : Handle(&target) {}  // NOLINT(google-explicit-constructor)
    // A handle to a subclass converts to a handle to its base.
    template <typename U>
    requires std::convertible_to<U*, T*> Handle(const Handle<U>& other)
        : Handle(other.get()) {}  // NOLINT(google-explicit-constructor)

    // The target, or nullptr once it is destroyed (or when the handle is empty).
    [[nodiscard]] T* get() const { return _life.expired() ? nullptr : _target; }
    // True while the target lives.
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const {
        assert(get() && "dereferencing a handle whose target is gone");
        return get();
    }
    T& operator*() const { return *operator->(); }
    // Forgets the target.
    void reset() { *this = Handle(); }

    // The same target (two empty or two expired handles compare by the pointer they were given).
    friend bool operator==(const Handle& a, const Handle& b) { return a._target == b._target; }

    // A handle to the same target seen as U, empty when the target is not a U or is gone.
    template <typename U>
    [[nodiscard]] Handle<U> As() const {
        return Handle<U>(dynamic_cast<U*>(get()));
    }

private:
    T* _target = nullptr;
    std::weak_ptr<const void> _life;
};

}  // namespace engine
