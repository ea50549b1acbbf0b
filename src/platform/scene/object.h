#pragma once
// Base of everything a scene owns (objects and components), and weak references to them.
// A reference reads as null once its target is destroyed, so components may keep references to
// objects that other code removes (a taken pick-up, a killed enemy) without dangling.
#include <memory>

namespace nf {

class Object {
public:
    Object() : life_(std::make_shared<char>(0)) {}
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    std::weak_ptr<char> lifeToken() const { return life_; }
    // True once destruction was asked for; the object stays usable until the end of the tick.
    bool destroyRequested() const { return destroyRequested_; }

private:
    friend class Scene;
    std::shared_ptr<char> life_;
    bool destroyRequested_ = false;
};

// A weak reference to a scene object or component: get() is null once the target is gone.
template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target) {
        if (target)
            life_ = target->lifeToken();
    }
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
        : Ref(static_cast<T*>(other.get())) {}

    T* get() const { return target_ && !life_.expired() ? target_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }

private:
    T* target_ = nullptr;
    std::weak_ptr<char> life_;
};

} // namespace nf
