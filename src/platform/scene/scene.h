#pragma once
// One loaded scene: its objects in creation order, the component lists the engine ticks, the
// queue of timed destruction, and its per-scene systems.
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/system_set.h"
#include "platform/scene/world_lock.h"

#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace nf {

class Engine;

class Scene {
public:
    // A scene of `engine`, which makes every scene: they share its world lock and its systems.
    Scene(Engine& engine, std::string name, int buildIndex);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    // The engine this scene belongs to: its clock, delayed calls, systems and context.
    Engine& engine() const { return engine_; }
    // True while the scene is being torn down (its objects go without hearing about each other).
    bool unloading() const { return unloading_; }
    // While it is locked, joining and leaving the tick lists and moving objects between scenes
    // wait for its flush; awake still runs at once, so a new object is usable straight away.
    WorldLock& worldLock() const { return lock_; }
    int buildIndex() const { return buildIndex_; }

    // Creates an active object at the root (or under `parent`).
    GameObject& createObject(std::string name, Transform* parent = nullptr);

    // While a batch is open, components that are created (or objects activated) get their
    // awake and onEnable only when the outermost batch closes, in creation order. Scene loading
    // and instantiate use it so that every component is created and filled before any wakes.
    void beginBatch() { ++batchDepth_; }
    void endBatch();

    // Removes an object with its hierarchy (or one component) at the end of the tick in which
    // `delaySeconds` of game time have passed.
    void destroy(GameObject& object, float delaySeconds = 0);
    void destroy(Component& component, float delaySeconds = 0);
    // Removes everything whose time has come; `now` is the game time in seconds.
    void flushDestroyed(double now);
    // Removes an object at once, without waiting for the end of the tick (scene unload only).
    void destroyImmediate(GameObject& object);

    // Moves a root object and its hierarchy into `other` (objects that survive scene loads);
    // while the world is locked, at its flush.
    void moveRootTo(GameObject& root, Scene& other);

    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    std::vector<GameObject*> rootObjects() const;
    // First active object of that name, in creation order.
    GameObject* find(std::string_view name) const;
    // First object on that root path ("HUD/Canvas/FireButton"), active or not.
    GameObject* findPath(std::string_view path) const;
    std::vector<GameObject*> findWithTag(std::string_view tag) const;
    // First component of type T on an active object, in creation order. Walks only the
    // components of type T (see ofType).
    template <class T> T* findFirst() const {
        for (Component* c : ofType<T>())
            if (c->gameObject().activeInHierarchy() && !c->destroyRequested())
                return dynamic_cast<T*>(c);
        return nullptr;
    }
    template <class T> std::vector<T*> findAll() const {
        std::vector<T*> found;
        for (Component* c : ofType<T>())
            if (c->gameObject().activeInHierarchy() && !c->destroyRequested())
                found.push_back(dynamic_cast<T*>(c));
        return found;
    }

    // Its systems, those its engine was made with (see EngineSetup); kinds that are one per
    // engine come from the engine's. A kind the engine lacks is refused (std::logic_error).
    template <class T> T& system() { return setFor<T>().template get<T>(); }
    template <class T> T* findSystem() const { return setFor<T>().template find<T>(); }
    const SystemSet& ownSystems() const { return *systems_; }

    // The engine's passes (see Engine::frame for their order).
    void runPendingStarts();
    void runUpdate();
    void runLateUpdate();
    void runFixedUpdate();
    void runApplicationPause(bool inBackground);

    bool hasPendingStarts() const { return !pendingStart_.empty(); }
    int componentCount() const { return liveComponents_; }
    // Objects and components whose timed destruction is asked for and not yet done.
    size_t pendingDestroyCount() const { return pendingDestroy_.size(); }

private:
    friend class Engine; // adds its systems
    friend class GameObject;
    friend class Component;
    void componentAdded(Component& c);
    void activate(Component& c);
    void deactivate(Component& c);
    void joinTicking(Component& c);
    void leaveTicking(Component& c);
    void waitForStart(Component& c);
    // Queues bringing the component's list membership in line with its flags at the flush.
    void settleAtFlush(Component& c);
    void setComponentEnabled(Component& c, bool enabled);
    void removeNow(GameObject& object);
    void removeComponentNow(Component& c);
    void compact();
    void reindex();
    template <class Hook> void runPass(TickList list, Hook hook);
    // Lists the component at the end of every tick list its type takes part in.
    void listForTicks(Component& c);

    // The components of type T (T itself or derived from it), in creation order, active or
    // not. The list is made on T's first lookup, from all components, and kept up to date from
    // then on as components come and go, so a lookup never walks the whole scene again.
    template <class T> const std::vector<Component*>& ofType() const {
        return ofType(typeid(T),
                      [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; });
    }
    const std::vector<Component*>& ofType(std::type_index type,
                                          bool (*holds)(const Component&)) const;
    // The lookup lists that take components of c's own type (decided once per type).
    const std::vector<size_t>& listsTaking(const Component& c) const;
    void listByType(Component& c);
    void unlistByType(Component& c);
    template <class T> SystemSet& setFor() const {
        if constexpr (kIsOnePerEngine<T>)
            return engineSystems_;
        else
            return *systems_;
    }

    struct PendingDestroy {
        Ref<GameObject> object;
        Ref<Component> component;
        double due = 0; // game seconds
    };

    Engine& engine_;
    std::string name_;
    int buildIndex_;
    WorldLock& lock_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> components_; // all, in creation order (finding)
    // Enabled components on active objects, in joining order, by TickList: all of them, then
    // those whose type has an update, a lateUpdate, a fixedUpdate. Kept dense so a frame
    // touches only the components that run.
    std::array<std::vector<Component*>, kTickListCount> tickLists_;
    std::vector<Component*> pendingStart_;
    std::vector<Component*> batchQueue_;
    std::vector<PendingDestroy> pendingDestroy_;
    struct TypeList {
        bool (*holds)(const Component&); // whether a component is of the looked-up type
        std::vector<Component*> members;
    };
    // Looked-up types (a deque, so that a list stays where it is as more are made).
    mutable std::deque<TypeList> typeLists_;
    mutable std::unordered_map<std::type_index, size_t> typeListOf_;
    struct OwnType {
        size_t decided = 0;        // typeLists_ before this index have been tried
        std::vector<size_t> lists; // of those, the ones that take components of this type
    };
    mutable std::unordered_map<std::type_index, OwnType> ownTypes_; // by a component's own type
    std::unique_ptr<SystemSet> systems_;
    SystemSet& engineSystems_;
    int batchDepth_ = 0;
    int liveComponents_ = 0;
    bool needsCompact_ = false;
    bool unloading_ = false;
};

} // namespace nf
