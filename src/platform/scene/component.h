#pragma once
// A behaviour attached to a scene object. The platform calls its hooks:
//   awake       when it is created in an active hierarchy (for a loading scene or a copy, only
//               after every component of it has been created and given its field values);
//   onEnable    each time it becomes active and enabled;
//   start       once, before its first tick;
//   update / lateUpdate   every frame tick while active and enabled;
//   fixedUpdate every physics tick while active and enabled;
//   onDisable, onDestroy, and the event hooks below;
//   onApplicationPause   when the app goes to the background and comes back (started ones).
#include "platform/core/math.h"
#include "platform/scene/object.h"

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace nf {

class GameObject;
class Transform;
class Collider;
struct Collision;
struct PointerEvent;
struct TypeInfo;
class Task;
struct InvokeEntry;
struct TaskSlot;

// The scene's tick lists: every enabled component on an active object is in the first (the
// application-pause pass walks it), and in each of the others only when its type overrides
// that hook, so the frame's passes walk only components that do something in them.
enum TickList : std::uint8_t { kEveryListed, kUpdateList, kLateUpdateList, kFixedUpdateList };
inline constexpr size_t kTickListCount = 4;

class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    // Makes a component that knows from its type which tick hooks it overrides (see TickList).
    // GameObject::addComponent and the registry's factories make them so; one made otherwise
    // is called in every pass.
    template <class T> static std::unique_ptr<T> create();

    // Components live in the component pool (see component_pool.h); sized delete through the
    // virtual destructor gives back the block of the right size.
    static void* operator new(std::size_t size);
    static void operator delete(void* block, std::size_t size);

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    // Enabled and on an object that is active in its hierarchy.
    bool isActiveAndEnabled() const;
    // In its scene's tick lists: onEnable ran and onDisable has not. A deactivation asked for
    // while the world is locked leaves it listed, and called, until the flush.
    bool listed() const { return enabledInScene_; }

    template <class T> T* getComponent() const;

    // Delayed calls of this component's own methods by name (the names its type registered),
    // on game time: they stop while the time scale is 0 and die with the component.
    void invoke(std::string_view method, float delaySeconds);
    void invokeRepeating(std::string_view method, float delaySeconds, float periodSeconds);
    void cancelInvoke(std::string_view method);
    void cancelInvoke();
    bool isInvoking(std::string_view method) const;
    bool isInvoking() const;

    // Runs a waiting task owned by this component; it is dropped when the component goes.
    void startCoroutine(Task task);
    void stopAllCoroutines();

    // The registered type of this component, or null for an unregistered one (or one whose
    // engine was made without the registry's types: see EngineSetup).
    const TypeInfo* typeInfo() const;
    // True for a component that reads its object's pose only when a frame is drawn (a mesh
    // renderer): an animator may leave such parts unposed while no camera sees them.
    virtual bool readsPoseOnlyToDraw() const { return false; }

    // Lifecycle hooks.
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void update() {}
    virtual void lateUpdate() {}
    virtual void fixedUpdate() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    // True when the app goes to the background (a phone's home key, a minimised window), false
    // when it comes back; no tick runs in between.
    virtual void onApplicationPause(bool /*inBackground*/) {}

    // Physics events (see platform/physics).
    // Every enter is followed by its exit: when the pair parts, or when either side leaves the
    // world (destroyed, deactivated, disabled).
    virtual void onCollisionEnter(const Collision&) {}
    virtual void onCollisionExit(const Collision&) {}
    virtual void onTriggerEnter(Collider&) {}
    virtual void onTriggerExit(Collider&) {}

    // Pointer events on the UI element of this component's object (see platform/ui).
    virtual void onPointerDown(const PointerEvent&) {}
    virtual void onPointerUp(const PointerEvent&) {}
    virtual void onDrag(const PointerEvent&) {}
    virtual void onPointerClick(const PointerEvent&) {}

private:
    friend class GameObject;
    friend class Scene;
    friend class Scheduler;
    static constexpr size_t kNoSlot = static_cast<size_t>(-1);
    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledInScene_ = false; // onEnable ran and onDisable has not
    size_t slot_ = 0;             // place in the scene's list of all components
    // Bit n set: listed in tick list n (see TickList) while enabled.
    std::uint8_t tickLists_ = (1u << kTickListCount) - 1;
    std::array<size_t, kTickListCount> tickSlots_{}; // place in each tick list it is in
    size_t startSlot_ = kNoSlot; // place in the scene's list of components waiting to start
    std::vector<std::shared_ptr<InvokeEntry>> invokes_;
    std::vector<std::shared_ptr<TaskSlot>> tasks_;
};

// Whether T, or a class between it and Component, overrides a hook: an inherited hook is still
// Component's own member. One that cannot be named here (a private override) counts.
template <class T> std::unique_ptr<T> Component::create() {
    using Hook = void (Component::*)();
    auto made = std::make_unique<T>();
    if constexpr (requires {
                      { &T::update } -> std::same_as<Hook>;
                  })
        made->tickLists_ &= ~(1u << kUpdateList);
    if constexpr (requires {
                      { &T::lateUpdate } -> std::same_as<Hook>;
                  })
        made->tickLists_ &= ~(1u << kLateUpdateList);
    if constexpr (requires {
                      { &T::fixedUpdate } -> std::same_as<Hook>;
                  })
        made->tickLists_ &= ~(1u << kFixedUpdateList);
    return made;
}

} // namespace nf

// GameObject needs Component complete; Component::getComponent is defined after GameObject.
#include "platform/scene/game_object.h"
