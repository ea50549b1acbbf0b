#include "platform/scene/engine.h"

#include "platform/core/log.h"
#include "platform/storage/write_behind.h"

#include <chrono>
#include <stdexcept>

namespace nf {
namespace {
Engine* currentEngine = nullptr;

float millisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}
} // namespace

Engine::Engine()
    : persistent_(std::make_unique<Scene>("DontDestroyOnLoad", -1, lock_)),
      scene_(std::make_unique<Scene>("Untitled", -1, lock_)), previous_(currentEngine) {
    currentEngine = this;
}

Engine::~Engine() {
    // Scenes go while this engine is still current: onDestroy hooks may ask for time.
    scene_.reset();
    persistent_.reset();
    currentEngine = previous_;
}

Engine& Engine::current() {
    if (!currentEngine)
        throw std::logic_error("no engine is running");
    return *currentEngine;
}

bool Engine::hasCurrent() {
    return currentEngine != nullptr;
}

Scene& Engine::resetScene(std::string name) {
    scene_.reset();
    scene_ = std::make_unique<Scene>(std::move(name), -1, lock_);
    return *scene_;
}

void Engine::loadSceneNow(int buildIndex) {
    pendingLoad_ = -1;
    if (!source_)
        throw std::runtime_error("no scene source is set");
    scene_.reset();
    // A load is a pause anyway: what the old scene saved is on disk before the new one starts.
    waitForStoreWriter();
    scene_ = std::make_unique<Scene>("Scene " + std::to_string(buildIndex), buildIndex, lock_);
    source_(buildIndex, *scene_);
    for (auto& listener : loadedListeners_)
        listener(*scene_);
}

void Engine::frame(float realDeltaSeconds) {
    const auto frameStart = std::chrono::steady_clock::now();
    time_.unscaledDeltaTime = realDeltaSeconds;
    time_.deltaTime = realDeltaSeconds * time_.timeScale;
    time_.unscaledTime += realDeltaSeconds;
    time_.time += time_.deltaTime;
    ++time_.frameCount;

    runStarts();
    physicsTicks();
    const auto tickFraction = static_cast<float>(time_.accumulator / time_.fixedStep);
    eachScene([&](Scene& s) { s.stepSystemsAfterTicks(tickFraction); });
    runStarts();
    lockedPass([](Scene& s) { s.runUpdate(); });
    {
        WorldLock::Scope locked(lock_);
        scheduler_.tick(time_.time, time_.unscaledTime, time_.timeScale > 0);
    }
    lock_.flush();
    lockedPass([](Scene& s) { s.runLateUpdate(); });
    eachScene([&](Scene& s) { s.stepSystemsFrame(time_.deltaTime); });
    eachScene([&](Scene& s) { s.flushDestroyed(time_.time); });
    flushStoresAtFrameEnd(); // this frame's store changes go to the writer thread
    if (timings_)
        timings_->frameMs.push_back(millisecondsSince(frameStart));
    if (pendingLoad_ >= 0)
        loadSceneNow(pendingLoad_);
}

void Engine::runStarts() {
    // What a start creates joins at the flush and starts in the same round.
    do
        lockedPass([](Scene& s) { s.runPendingStarts(); });
    while (persistent_->hasPendingStarts() || scene_->hasPendingStarts());
}

void Engine::physicsTicks() {
    time_.accumulator += time_.deltaTime;
    int steps = 0;
    while (time_.accumulator >= time_.fixedStep && steps < time_.maxStepsPerFrame) {
        time_.accumulator -= time_.fixedStep;
        ++steps;
        const auto tickStart = std::chrono::steady_clock::now();
        time_.inFixedStep = true;
        lockedPass([](Scene& s) { s.runFixedUpdate(); });
        lockedPass([&](Scene& s) { s.stepSystems(time_.fixedStep); });
        time_.inFixedStep = false;
        if (timings_)
            timings_->physicsMs.push_back(millisecondsSince(tickStart));
        runStarts();
    }
    // A frame that hit the cap drops the backlog instead of spiralling.
    if (time_.accumulator >= time_.fixedStep)
        time_.accumulator = 0;
}

GameObject* find(std::string_view name) {
    Engine& e = Engine::current();
    if (GameObject* o = e.persistentScene().find(name))
        return o;
    return e.scene().find(name);
}

std::vector<GameObject*> findWithTag(std::string_view tag) {
    Engine& e = Engine::current();
    auto found = e.persistentScene().findWithTag(tag);
    auto more = e.scene().findWithTag(tag);
    found.insert(found.end(), more.begin(), more.end());
    return found;
}

void destroy(GameObject* object, float delaySeconds) {
    if (object)
        object->scene().destroy(*object, delaySeconds);
}

void destroy(Component* component, float delaySeconds) {
    if (component)
        component->gameObject().scene().destroy(*component, delaySeconds);
}

void dontDestroyOnLoad(GameObject& object) {
    Engine& e = Engine::current();
    if (&object.scene() != &e.persistentScene())
        object.scene().moveRootTo(object, e.persistentScene());
}

void loadScene(int buildIndex) {
    Engine::current().requestSceneLoad(buildIndex);
}
int activeSceneIndex() {
    return Engine::current().scene().buildIndex();
}
void quitApplication() {
    Engine::current().quit();
}

} // namespace nf
