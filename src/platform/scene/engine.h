#pragma once
// The running game: the current scene, the scene of objects that survive loads, game time,
// delayed calls, the order of one frame, and the context that holds what the facades keep
// (input, screen, settings, stores, random source, services). The engine layer reaches an
// engine through the object at hand (a component's scene, a scene's engine); game code may use
// the free functions below, which forward to the engine of the running context.
#include "platform/core/context.h"
#include "platform/scene/engine_setup.h"
#include "platform/scene/hand_offs.h"
#include "platform/scene/scene.h"
#include "platform/scene/scheduler.h"
#include "platform/time/time.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace nf {

// Wall-clock cost of frames and physics ticks, collected when asked for (--stats).
struct TickTimings {
    std::vector<float> frameMs;   // [Units: ms] whole engine frame, physics included
    std::vector<float> physicsMs; // [Units: ms] one physics tick: fixedUpdate and systems
};

class Engine {
public:
    // Fills a fresh scene for a build index; throws (for instance SceneError) when it cannot.
    using SceneSource = std::function<void(int buildIndex, Scene& scene)>;

    // An engine of the scene layer alone: no systems, no registered component types.
    Engine();
    explicit Engine(EngineSetup setup);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine whose context is current: the one made last, until it goes. What the free
    // functions below forward to; throws std::logic_error when no engine runs.
    static Engine& current();
    static bool hasCurrent();

    // What the facades keep for this engine (see context.h).
    Context& context() { return context_; }
    TimeState& time() { return time_; }
    Scheduler& scheduler() { return scheduler_; }
    Scene& scene() { return *scene_; }
    Scene& persistentScene() { return *persistent_; }
    WorldLock& worldLock() { return lock_; }

    // The first active component of type T, in the persistent scene first, then the current
    // one (load order).
    template <class T> T* findFirst() {
        if (T* t = persistent_->findFirst<T>())
            return t;
        return scene_->findFirst<T>();
    }

    void setSceneSource(SceneSource source) { source_ = std::move(source); }
    // Loads a scene now (between frames): the old scene's objects go, survivors stay.
    void loadSceneNow(int buildIndex);
    // Asks for a load at the end of the current frame (what game code calls).
    void requestSceneLoad(int buildIndex) { pendingLoad_ = buildIndex; }
    bool hasPendingLoad() const { return pendingLoad_ >= 0; }
    // Replaces the current scene with an empty one (tests and tools).
    Scene& resetScene(std::string name = "Untitled");

    // The systems that are one per engine (physics, navigation): see SceneSystem.
    SystemSet& systems() { return *systems_; }
    // How its components are found by registered type (see EngineSetup).
    const ComponentTypeLookup& componentTypes() const { return setup_.componentTypes(); }

    // One frame of `realDeltaSeconds` of real time; engine.cpp reads as its whole order.
    void frame(float realDeltaSeconds);

    // Starts (or with null stops) collecting tick timings.
    void collectTimings(TickTimings* timings) { timings_ = timings; }

    // Tells every started component of both scenes that the app went to the background (true)
    // or came back (false), with the world locked as in a pass.
    void applicationPause(bool inBackground) {
        lockedPass([inBackground](Scene& s) { s.runApplicationPause(inBackground); });
    }

    void quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    // What code outside the components hands the frame at a named point of it (see
    // hand_offs.h and frame).
    using HandOff = HandOffPoint;
    using HandOffStep = HandOffs::Step;
    void addHandOff(HandOff point, const void* owner, HandOffStep step) {
        handOffs_.add(point, owner, std::move(step));
    }
    void removeHandOff(const void* owner) { handOffs_.remove(owner); }

    // Called after every scene load with the new scene (renderer, audio, navigation set-up).
    void addSceneLoadedListener(std::function<void(Scene&)> listener) {
        loadedListeners_.push_back(std::move(listener));
    }

    // A stamp no transform of this engine has had yet (see Transform::changeStamp).
    std::uint64_t newTransformStamp() { return ++lastTransformStamp_; }

private:
    void advanceClock(float realDeltaSeconds);
    void physicsTicks();
    void physicsTick();
    // A scene with a system of each per-scene kind of the setup.
    std::unique_ptr<Scene> makeScene(std::string name, int buildIndex);
    // Puts the systems of the engine and of both scenes in the order they step, lowest stage
    // first (the engine's before the scenes' in one stage); once per scene replaced.
    void orderSystems();
    // Steps every system of the engine and of both scenes in that order.
    template <class Step> void stepSystems(Step step) {
        for (SceneSystem* system : stepOrder_)
            step(*system);
    }
    template <class Pass> void eachScene(Pass pass) {
        pass(*persistent_);
        pass(*scene_);
    }

    // Runs `step` with the world locked, then applies what it queued.
    template <class Step> void locked(Step step) {
        {
            WorldLock::Scope scope(lock_);
            step();
        }
        lock_.flush();
    }
    // Runs `pass` over both scenes, locked.
    template <class Pass> void lockedPass(Pass pass) {
        locked([&] { eachScene(pass); });
    }
    void runStarts();

    // First made, last gone: everything below may use the facades that keep state in it, and
    // is made and goes while it is current (also when making the engine fails).
    Context context_;
    ContextScope current_{context_};
    EngineSetup setup_;
    // The clock and the hand-off steps live in the context, where the Time facade reads the
    // one and facades without an engine add to the other.
    TimeState& time_ = context_.get<TimeState>();
    HandOffs& handOffs_ = context_.get<HandOffs>();
    Scheduler scheduler_;
    WorldLock lock_;
    // The engine's systems outlive both scenes: the scenes' components leave them as they go.
    std::unique_ptr<SystemSet> systems_;
    std::unique_ptr<Scene> persistent_;
    std::unique_ptr<Scene> scene_;
    std::vector<SceneSystem*> stepOrder_;
    SceneSource source_;
    std::vector<std::function<void(Scene&)>> loadedListeners_;
    void handOff(HandOff point);
    TickTimings* timings_ = nullptr;
    std::uint64_t lastTransformStamp_ = 0;
    int pendingLoad_ = -1;
    bool quitRequested_ = false;
};

// Finding, in the persistent scene first, then the current one (load order).
template <class T> T* findFirst() {
    return Engine::current().findFirst<T>();
}
GameObject* find(std::string_view name);
std::vector<GameObject*> findWithTag(std::string_view tag);
// Removes an object (or component) after `delaySeconds` of game time, at the end of that tick.
void destroy(GameObject* object, float delaySeconds = 0);
void destroy(Component* component, float delaySeconds = 0);
// Keeps a root object and its hierarchy through scene loads.
void dontDestroyOnLoad(GameObject& object);
// Loads the scene with that build index at the end of this frame.
void loadScene(int buildIndex);
int activeSceneIndex();
void quitApplication();
// A new root object in the scene of objects kept through loads, for the services that live in
// the running engine's context (the ad service keeps its overlay there); null with no engine.
GameObject* createKeptObject(std::string name);

} // namespace nf
