#pragma once
// Small components that record what the engine does to them, for the core's tests.
#include "platform/reflect/registry.h"
#include "platform/scene/component.h"
#include "platform/scene/engine.h"

#include <string>
#include <vector>

namespace nf::testing {

// Every hook appends "<name>.<hook>" to a shared journal.
struct Journal {
    static std::vector<std::string>& lines();
};

class Recorder : public Component {
public:
    std::string label = "r";
    int updates = 0;
    int fixedUpdates = 0;
    int calls = 0;
    Ref<GameObject> partner; // a reference for instantiate to remap
    Ref<Recorder> partnerRecorder;
    std::vector<Ref<GameObject>> others;
    float speed = 1;

    void awake() override { note("awake"); }
    void onEnable() override { note("onEnable"); }
    void start() override { note("start"); }
    void update() override { ++updates; }
    void fixedUpdate() override { ++fixedUpdates; }
    void onDisable() override { note("onDisable"); }
    void onDestroy() override { note("onDestroy"); }
    void call() { ++calls; }

private:
    void note(const char* hook) { Journal::lines().push_back(label + "." + hook); }
};

// Keeps its own object through scene loads from its awake, as a service component does.
class Survivor : public Component {
public:
    int updates = 0;
    void awake() override { dontDestroyOnLoad(gameObject()); }
    void update() override { ++updates; }
};

// Cancels its own repeating call from inside it on the third call.
class SelfCanceller : public Component {
public:
    int calls = 0;
    void tick() {
        if (++calls == 3)
            cancelInvoke("tick");
    }
};

} // namespace nf::testing
