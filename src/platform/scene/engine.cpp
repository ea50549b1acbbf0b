#include "platform/scene/engine.h"

#include "platform/core/log.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>

namespace nf {
namespace {
// The engine a context belongs to (none for the start-up context).
struct OwningEngine {
    Engine* engine = nullptr;
};

float millisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}
} // namespace

Engine::Engine() : Engine(EngineSetup()) {}

Engine::Engine(EngineSetup setup)
    : setup_(std::move(setup)), systems_(std::make_unique<SystemSet>()) {
    context_.get<OwningEngine>().engine = this;
    persistent_ = makeScene("DontDestroyOnLoad", -1);
    scene_ = makeScene("Untitled", -1);
    systems_->moveHome(*scene_);
    for (const SystemKind& kind : setup_.systems())
        if (kind.onePerEngine)
            systems_->add(kind.type, kind.make);
    orderSystems();
}

Engine::~Engine() {
    // Scenes go while this engine is still current: onDestroy hooks may ask for time. The
    // engine's systems go last, once every component has left them.
    scene_.reset();
    persistent_.reset();
    systems_->clear();
}

Engine& Engine::current() {
    Engine* engine = nf::context().get<OwningEngine>().engine;
    if (!engine)
        throw std::logic_error("no engine is running");
    return *engine;
}

bool Engine::hasCurrent() {
    return nf::context().get<OwningEngine>().engine != nullptr;
}

std::unique_ptr<Scene> Engine::makeScene(std::string name, int buildIndex) {
    auto scene = std::make_unique<Scene>(*this, std::move(name), buildIndex);
    for (const SystemKind& kind : setup_.systems())
        if (!kind.onePerEngine)
            scene->systems_->add(kind.type, kind.make);
    return scene;
}

void Engine::orderSystems() {
    stepOrder_ = systems_->byStage();
    for (const Scene* s : {persistent_.get(), scene_.get()})
        stepOrder_.insert(stepOrder_.end(), s->ownSystems().byStage().begin(),
                          s->ownSystems().byStage().end());
    std::stable_sort(
        stepOrder_.begin(), stepOrder_.end(),
        [](const SceneSystem* a, const SceneSystem* b) { return a->stage() < b->stage(); });
}

Scene& Engine::resetScene(std::string name) {
    systems_->levelUnloading();
    scene_.reset();
    scene_ = makeScene(std::move(name), -1);
    systems_->moveHome(*scene_);
    orderSystems();
    systems_->levelLoaded();
    return *scene_;
}

void Engine::loadSceneNow(int buildIndex) {
    pendingLoad_ = -1;
    if (!source_)
        throw std::runtime_error("no scene source is set");
    systems_->levelUnloading();
    scene_.reset();
    handOff(HandOff::SceneLoad);
    scene_ = makeScene("Scene " + std::to_string(buildIndex), buildIndex);
    systems_->moveHome(*scene_);
    orderSystems();
    source_(buildIndex, *scene_);
    // The navigation mesh is built here, while loading, never in a tick.
    systems_->levelLoaded();
    for (auto& listener : loadedListeners_)
        listener(*scene_);
}

// The whole order of a frame. The front end reads the window (or a recording) into Input just
// before it, and draws the UI and the scene just after it. Every pass runs with the world
// locked; what it changes structurally is applied at the flush that ends it.
void Engine::frame(float realDeltaSeconds) {
    const auto frameStart = std::chrono::steady_clock::now();
    // Input: touches and the mouse reach the UI, keys become the bindings' fingers; on the
    // clock of the frame before, as the events happened then.
    handOff(HandOff::Input);
    advanceClock(realDeltaSeconds);
    runStarts();
    // Fixed steps from the accumulator, with a cap: fixedUpdate, then the systems by stage
    // (physics with its contact events, navigation).
    physicsTicks();
    // Transforms show the pose between the last two ticks.
    const auto tickFraction = static_cast<float>(time_.accumulator / time_.fixedStep);
    locked([&] { stepSystems([&](SceneSystem& s) { s.afterFixedSteps(tickFraction); }); });
    runStarts();
    // Services (adverts, web requests) hand their results over, once a frame.
    handOff(HandOff::Services);
    lockedPass([](Scene& s) { s.runUpdate(); });
    // Delayed calls and waiting tasks, on game time.
    locked([&] { scheduler_.tick(time_.time, time_.unscaledTime, time_.timeScale > 0); });
    lockedPass([](Scene& s) { s.runLateUpdate(); });
    // Frame steps by stage: poses changed by code reach physics queries, then audio follows.
    locked([&] { stepSystems([&](SceneSystem& s) { s.frameStep(time_.deltaTime); }); });
    // Timed destruction, this frame's store changes to the writer thread, a requested load.
    eachScene([&](Scene& s) { s.flushDestroyed(time_.time); });
    handOff(HandOff::FrameEnd);
    if (timings_)
        timings_->frameMs.push_back(millisecondsSince(frameStart));
    if (pendingLoad_ >= 0)
        loadSceneNow(pendingLoad_);
}

void Engine::handOff(HandOff point) {
    locked([&] { handOffs_.run(point, time_.unscaledDeltaTime); });
}

void Engine::advanceClock(float realDeltaSeconds) {
    time_.unscaledDeltaTime = realDeltaSeconds;
    time_.deltaTime = realDeltaSeconds * time_.timeScale;
    time_.unscaledTime += realDeltaSeconds;
    time_.time += time_.deltaTime;
    ++time_.frameCount;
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
        physicsTick();
    }
    // A frame that hit the cap drops the backlog instead of spiralling.
    if (time_.accumulator >= time_.fixedStep)
        time_.accumulator = 0;
}

void Engine::physicsTick() {
    const auto tickStart = std::chrono::steady_clock::now();
    time_.inFixedStep = true;
    lockedPass([](Scene& s) { s.runFixedUpdate(); });
    // Contact callbacks run inside the physics step: what they change waits for the flush.
    locked([&] { stepSystems([&](SceneSystem& s) { s.fixedStep(time_.fixedStep); }); });
    time_.inFixedStep = false;
    if (timings_)
        timings_->physicsMs.push_back(millisecondsSince(tickStart));
    runStarts();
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

GameObject* createKeptObject(std::string name) {
    if (!Engine::hasCurrent())
        return nullptr;
    return &Engine::current().persistentScene().createObject(std::move(name));
}

} // namespace nf
