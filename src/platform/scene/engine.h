#pragma once
// The running game: the current scene, the scene of objects that survive loads, game time,
// delayed calls, the order of one frame, and the context that holds what the facades keep
// (input, screen, settings, stores, random source, services). The engine made last is current
// until it goes; components reach it through the free functions below.
#include "platform/core/context.h"
#include "platform/scene/scene.h"
#include "platform/scene/scheduler.h"
#include "platform/time/time.h"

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

    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& current();
    static bool hasCurrent();

    TimeState& time() { return time_; }
    Scheduler& scheduler() { return scheduler_; }
    Scene& scene() { return *scene_; }
    Scene& persistentScene() { return *persistent_; }
    WorldLock& worldLock() { return lock_; }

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

    // What code outside the components hands the frame at a named point of it (see frame):
    //   Input     first: the UI's pointer events from touches and the mouse, and the desktop
    //             bindings' virtual fingers from keys, at the same point;
    //   Services  before update: what the services' workers finished (adverts, web requests).
    // `realSeconds` is the frame's real time, so both go on at time scale 0. Steps of a point
    // run in the order they were added; `owner` is the key that removes them again.
    enum class HandOff { Input, Services };
    using HandOffStep = std::function<void(float realSeconds)>;
    void addHandOff(HandOff point, const void* owner, HandOffStep step);
    void removeHandOff(const void* owner);

    // Called after every scene load with the new scene (renderer, audio, navigation set-up).
    void addSceneLoadedListener(std::function<void(Scene&)> listener) {
        loadedListeners_.push_back(std::move(listener));
    }

private:
    void advanceClock(float realDeltaSeconds);
    void physicsTicks();
    void physicsTick();
    // Steps every system of the engine and of both scenes, lowest stage first.
    template <class Step> void stepSystems(Step step);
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

    // First made, last gone: everything below may use the facades that keep state in it.
    Context context_;
    Context* previousContext_;
    // The clock lives in the context, where the Time facade reads it.
    TimeState& time_ = context_.get<TimeState>();
    Scheduler scheduler_;
    WorldLock lock_;
    // The engine's systems outlive both scenes: the scenes' components leave them as they go.
    std::unique_ptr<SystemSet> systems_;
    std::unique_ptr<Scene> persistent_;
    std::unique_ptr<Scene> scene_;
    SceneSource source_;
    std::vector<std::function<void(Scene&)>> loadedListeners_;
    struct HandOffEntry {
        HandOff point;
        const void* owner;
        HandOffStep step;
    };
    void handOff(HandOff point);
    std::vector<HandOffEntry> handOffs_;
    TickTimings* timings_ = nullptr;
    int pendingLoad_ = -1;
    bool quitRequested_ = false;
    Engine* previous_ = nullptr;
};

// Finding, in the persistent scene first, then the current one (load order).
template <class T> T* findFirst() {
    Engine& e = Engine::current();
    if (T* t = e.persistentScene().findFirst<T>())
        return t;
    return e.scene().findFirst<T>();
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

} // namespace nf
