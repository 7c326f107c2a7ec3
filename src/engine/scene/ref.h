// Weak references between scene objects and components.
#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

namespace engine {

namespace detail {
/// Outlives its target for as long as a reference points at it.
struct Life {
    int holders = 1;
    bool alive = true;
};
void Release(Life* life) noexcept;
[[noreturn]] void ThrowEmptyReference(const char* where);
}  // namespace detail

/// Base of whatever a Ref can point at.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked();

protected:
    /// Makes every reference read as empty from now on.
    void Expire() { life->alive = false; }

private:
    template <class>
    friend class Ref;
    detail::Life* life = new detail::Life;
};

/// A reference that reads as empty once its target is destroyed. Using an empty one throws.
/// T may be incomplete wherever the reference is only declared, copied or tested.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : Ref(target, target) {}
    Ref(T& target) : Ref(&target, &target) {}
    /// For an interface, which lives as long as the component that implements it.
    Ref(T* target, const Tracked* owner) : target(target), life(target ? owner->life : nullptr) { Hold(); }
    Ref(const Ref& other) : target(other.target), life(other.life) { Hold(); }
    Ref(Ref&& other) noexcept : target(other.target), life(std::exchange(other.life, nullptr)) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : target(other.Get()), life(other.life) {
        Hold();
    }
    ~Ref() {
        if (life) detail::Release(life);
    }
    Ref& operator=(Ref other) noexcept {
        std::swap(target, other.target);
        std::swap(life, other.life);
        return *this;
    }

    T* Get() const { return life && life->alive ? target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const {
        if (!life || !life->alive) detail::ThrowEmptyReference(__PRETTY_FUNCTION__);
        return target;
    }
    T& operator*() const { return *operator->(); }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }

private:
    template <class>
    friend class Ref;
    void Hold() {
        if (life) ++life->holders;
    }
    T* target = nullptr;
    detail::Life* life = nullptr;
};

}  // namespace engine
