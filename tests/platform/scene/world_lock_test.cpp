// Structural changes made from inside every kind of hook: the neighbours of the changing
// component are each called exactly once in that pass, and the change lands at the flush.
#include "platform/app/platform_setup.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/reflect/registry.h"
#include "platform/scene/engine.h"
#include "platform/time/task.h"

#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace nf::testing {
namespace {

enum class Hook {
    Awake,
    Start,
    Update,
    FixedUpdate,
    LateUpdate,
    DelayedCall,
    WaitingTask,
    Trigger,
    Collision,
    TriggerExit,
    CollisionExit
};

bool touches(Hook hook) {
    return hook == Hook::Trigger || hook == Hook::Collision || hook == Hook::TriggerExit ||
           hook == Hook::CollisionExit;
}
bool exits(Hook hook) {
    return hook == Hook::TriggerExit || hook == Hook::CollisionExit;
}

// Counts the calls of one hook; the one with a `change` makes it on its first call.
class Probe : public Component {
public:
    Hook hook = Hook::Update;
    std::function<void(Probe&)> change;
    std::map<std::string, int>* tally = nullptr; // calls of `hook` by object name
    int calls = 0;
    int enables = 0;
    int disables = 0;

    void awake() override { heard(Hook::Awake); }
    void onEnable() override { ++enables; }
    void onDisable() override { ++disables; }
    void start() override {
        heard(Hook::Start);
        if (hook == Hook::DelayedCall)
            invoke("delayed", 0.01f);
        if (hook == Hook::WaitingTask)
            startCoroutine(waitThenHear());
    }
    void update() override { heard(Hook::Update); }
    void fixedUpdate() override { heard(Hook::FixedUpdate); }
    void lateUpdate() override { heard(Hook::LateUpdate); }
    void onTriggerEnter(Collider&) override { heard(Hook::Trigger); }
    void onCollisionEnter(const Collision&) override { heard(Hook::Collision); }
    void onTriggerExit(Collider&) override { heard(Hook::TriggerExit); }
    void onCollisionExit(const Collision&) override { heard(Hook::CollisionExit); }
    void delayed() { heard(Hook::DelayedCall); }

private:
    Task waitThenHear() {
        co_await WaitForSeconds{0.01f};
        heard(Hook::WaitingTask);
    }
    void heard(Hook h) {
        if (h != hook)
            return;
        ++calls;
        if (tally)
            ++(*tally)[gameObject().name];
        if (calls == 1 && change)
            change(*this);
    }
};

NF_COMPONENT(Probe) {
    t.method("delayed", &Probe::delayed);
}

// Activates an object from inside its update, so that the object's awake runs inside a pass.
class Waker : public Component {
public:
    Ref<GameObject> sleeper;
    void update() override {
        if (sleeper)
            sleeper->setActive(true);
        sleeper = nullptr;
    }
};

NF_COMPONENT(Waker) {}

// The three probes A, B (the one that changes something) and C, each on a trigger that
// overlaps a wall of its own, plus what the changes act on.
struct World {
    explicit World(Engine& e) : engine(e) {}
    Engine& engine;
    Ref<Probe> a, b, c;
    GameObject* spare = nullptr;    // inactive until a change wakes it
    std::vector<GameObject*> walls; // what the probes touch from the start
    Ref<Probe> made;                // what a change created or added
    std::map<std::string, int> tally;
    bool appliedInPass = false;
};

struct Change {
    const char* name;
    std::function<void(World&, Probe& changer)> make;
    // True once the change is in effect; false right after it is asked for inside the pass.
    std::function<bool(World&)> applied;
};

const Change kChanges[] = {
    {"Create",
     [](World& w, Probe&) {
         w.made = &w.engine.scene().createObject("Made").addComponent<Probe>();
     },
     [](World& w) { return w.made && w.made->enables == 1; }},
    {"Destroy", [](World& w, Probe&) { destroy(&w.c->gameObject()); },
     [](World& w) { return !w.c; }},
    {"Activate", [](World& w, Probe&) { w.spare->setActive(true); },
     [](World& w) { return w.spare->getComponent<Probe>()->enables == 1; }},
    {"Deactivate", [](World& w, Probe&) { w.c->gameObject().setActive(false); },
     [](World& w) { return w.c->disables == 1; }},
    {"KeepThroughLoads", [](World&, Probe& changer) { dontDestroyOnLoad(changer.gameObject()); },
     [](World& w) { return &w.b->gameObject().scene() == &w.engine.persistentScene(); }},
    {"AddComponent", [](World& w, Probe&) { w.made = &w.a->gameObject().addComponent<Probe>(); },
     [](World& w) { return w.made && w.made->enables == 1; }},
    {"RemoveComponent", [](World& w, Probe&) { destroy(w.c.get()); },
     [](World& w) { return !w.c && w.engine.scene().find("C"); }},
};

struct HookCase {
    const char* name;
    Hook hook;
};

void PrintTo(const HookCase& hook, std::ostream* out) {
    *out << hook.name;
}
void PrintTo(const Change& change, std::ostream* out) {
    *out << change.name;
}

const HookCase kHooks[] = {
    {"Awake", Hook::Awake},
    {"Start", Hook::Start},
    {"Update", Hook::Update},
    {"FixedUpdate", Hook::FixedUpdate},
    {"LateUpdate", Hook::LateUpdate},
    {"DelayedCall", Hook::DelayedCall},
    {"WaitingTask", Hook::WaitingTask},
    {"TriggerEnter", Hook::Trigger},
    {"CollisionEnter", Hook::Collision},
    {"TriggerExit", Hook::TriggerExit},
    {"CollisionExit", Hook::CollisionExit},
};

class WorldLockTest : public ::testing::TestWithParam<std::tuple<HookCase, Change>> {
protected:
    // An inactive object with a probe of `hook`; it wakes when activated.
    Probe& probe(const std::string& name, Hook hook, float x) {
        GameObject& o = engine.scene().createObject(name);
        o.transform().setPosition({x, 0, 0});
        o.setActive(false);
        auto& p = o.addComponent<Probe>();
        p.hook = hook;
        p.tally = &world.tally;
        if (touches(hook)) {
            // A trigger riding a kinematic body, or a body without gravity, overlapping a wall
            // from the start (two statics never pair).
            const bool trigger = hook == Hook::Trigger || hook == Hook::TriggerExit;
            o.addComponent<BoxCollider>().isTrigger = trigger;
            auto& body = o.addComponent<Rigidbody>();
            body.useGravity = false;
            body.isKinematic = trigger;
            GameObject& wall = engine.scene().createObject(name + " wall");
            wall.transform().setPosition({x, 0.5f, 0});
            wall.addComponent<BoxCollider>();
            world.walls.push_back(&wall);
        }
        return p;
    }

    Engine engine{platformSetup()};
    World world{engine};
};

TEST_P(WorldLockTest, EveryNeighbourIsCalledOnceAndTheChangeLandsAtTheFlush) {
    const auto& [hookCase, change] = GetParam();
    Probe& a = probe("A", hookCase.hook, 0);
    Probe& b = probe("B", hookCase.hook, 10);
    Probe& c = probe("C", hookCase.hook, 20);
    world.a = &a;
    world.b = &b;
    world.c = &c;
    world.spare = &engine.scene().createObject("Spare");
    world.spare->setActive(false);
    world.spare->addComponent<Probe>();
    b.change = [&, &change = change](Probe& changer) { // clang 14 cannot capture a binding
        change.make(world, changer);
        world.appliedInPass = change.applied(world);
    };

    a.gameObject().setActive(true);
    c.gameObject().setActive(true);
    if (hookCase.hook == Hook::Awake)
        engine.scene().createObject("Waker").addComponent<Waker>().sleeper = &b.gameObject();
    else
        b.gameObject().setActive(true);
    if (exits(hookCase.hook)) {
        engine.frame(0.02f); // they touch
        for (GameObject* wall : world.walls)
            wall->transform().setPosition(wall->transform().position() + Vec3(0, 100, 0));
    }
    // Delayed calls and waiting tasks asked for in start come due in the second frame.
    for (int frame = 0; frame < 3 && world.tally["B"] == 0; ++frame)
        engine.frame(0.02f);

    ASSERT_EQ(world.tally["B"], 1) << "the changer's hook ran";
    EXPECT_EQ(world.tally["A"], 1) << "the neighbour before it";
    EXPECT_EQ(world.tally["C"], 1) << "the neighbour after it";
    EXPECT_FALSE(world.appliedInPass) << "the change waits for the flush";
    EXPECT_TRUE(change.applied(world)) << "and is in effect after it";
}

INSTANTIATE_TEST_SUITE_P(HooksByChanges, WorldLockTest,
                         ::testing::Combine(::testing::ValuesIn(kHooks),
                                            ::testing::ValuesIn(kChanges)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    std::get<1>(info.param).name;
                         });

} // namespace
} // namespace nf::testing
