/*
 * Drives a real Engine frame by frame and checks when components wake, start, tick, go quiet and
 * die, and what the lookups still find. The usual path is to build objects in code or from JSON,
 * step with engine.frame, then compare the shared Journal or the Recorder counters with the
 * expected result. Recorder journals its one-off hooks but only counts its ticks, while the Ticker
 * classes further down journal the ticks themselves. Frames are mostly 0.02 s long, and one such
 * frame gives exactly one fixed step here.
 */
#include "platform/app/platform_setup.h"
#include "platform/reflect/scene_loader.h"
#include "platform/scene/engine.h"
#include "test_components.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace nf::testing {
namespace {

class LifecycleTest : public ::testing::Test {
protected:
    // The journal is static and outlives the fixture, so lines from an earlier test in the same
    // process would break the exact comparisons below. The engine member is built before SetUp
    // runs, so this also drops whatever its construction might have noted.
    void SetUp() override { Journal::lines().clear(); }
    Engine engine{platformSetup()};
};

TEST_F(LifecycleTest, EveryComponentOfALoadingSceneIsCreatedBeforeAnyWakes) {
    loadSceneJson(engine.scene(), nlohmann::json::parse(R"({"objects": [
        {"name": "A", "components": [{"type": "Recorder", "label": "a"}]},
        {"name": "B", "children": [{"name": "C", "components": [{"type": "Recorder", "label": "c"}]}]}
    ]})"),
                  "test.json");
    // Awake and onEnable come as a pair for one component before the next one wakes, and the
    // nested C is reached through B, which has no components. No start is listed yet, because
    // starts wait for the first frame.
    EXPECT_EQ(Journal::lines(),
              (std::vector<std::string>{"a.awake", "a.onEnable", "c.awake", "c.onEnable"}));
    // Recorder does not journal its ticks, so the last line is still a start although updates ran
    // in the same frame.
    engine.frame(0.01f);
    EXPECT_EQ(Journal::lines().back(), "c.start");
}

TEST_F(LifecycleTest, StartRunsOnceBeforeTheFirstTick) {
    auto& r = engine.scene().createObject("A").addComponent<Recorder>();
    EXPECT_EQ(r.updates, 0);
    engine.frame(0.02f);
    engine.frame(0.02f);
    // The exact counts tie the hooks to the frames: two frames give one start, two updates and two
    // fixed steps.
    EXPECT_EQ(std::count(Journal::lines().begin(), Journal::lines().end(), "r.start"), 1);
    EXPECT_EQ(r.updates, 2);
    EXPECT_EQ(r.fixedUpdates, 2);
}

TEST_F(LifecycleTest, InactiveObjectsGetNoTicksAndWakeOnFirstActivation) {
    GameObject& parent = engine.scene().createObject("Parent");
    GameObject& child = engine.scene().createObject("Child", &parent.transform());
    // The parent is switched off before the component is added, so even awake has to wait. The
    // child itself is never deactivated; it is inactive only through its parent.
    parent.setActive(false);
    auto& r = child.addComponent<Recorder>();
    engine.frame(0.02f);
    EXPECT_TRUE(Journal::lines().empty());
    EXPECT_EQ(r.updates, 0);
    EXPECT_EQ(engine.scene().find("Child"), nullptr);

    parent.setActive(true);
    engine.frame(0.02f);
    // The whole journal is compared, so this also proves that nothing ran during the inactive
    // frame and that start came after waking.
    EXPECT_EQ(Journal::lines(), (std::vector<std::string>{"r.awake", "r.onEnable", "r.start"}));
    EXPECT_EQ(r.updates, 1);

    parent.setActive(false);
    // Checked before the next frame, since a deactivation made outside a pass calls onDisable at
    // once.
    EXPECT_EQ(Journal::lines().back(), "r.onDisable");
    engine.frame(0.02f);
    EXPECT_EQ(r.updates, 1);
}

TEST_F(LifecycleTest, DisabledComponentIsSilentButItsObjectIsFound) {
    GameObject& a = engine.scene().createObject("A");
    auto& r = a.addComponent<Recorder>();
    r.setEnabled(false);
    engine.frame(0.02f);
    EXPECT_EQ(r.updates, 0);
    // Lookup by name depends on the object being active, not on its components being enabled.
    EXPECT_EQ(engine.scene().find("A"), &a);
    r.setEnabled(true);
    engine.frame(0.02f);
    EXPECT_EQ(r.updates, 1);
}

TEST_F(LifecycleTest, FindFirstReturnsTheFirstActiveInLoadOrder) {
    GameObject& a = engine.scene().createObject("A");
    GameObject& b = engine.scene().createObject("B");
    auto& ra = a.addComponent<Recorder>();
    auto& rb = b.addComponent<Recorder>();
    EXPECT_EQ(findFirst<Recorder>(), &ra);
    a.setActive(false);
    EXPECT_EQ(findFirst<Recorder>(), &rb);
    EXPECT_EQ(find("B"), &b);
    EXPECT_EQ(find("A"), nullptr);
}

TEST_F(LifecycleTest, DestroyWithDelayRemovesAtTheEndOfThatTick) {
    GameObject& a = engine.scene().createObject("A");
    engine.scene().createObject("Child", &a.transform()).addComponent<Recorder>().label = "child";
    Ref<GameObject> ref(&a);
    destroy(&a, 0.05f);
    // The delay is used up by frame time: 0.02 and 0.04 are still short of 0.05, so the object
    // survives two frames, and the third reaches 0.06 and removes it.
    engine.frame(0.02f);
    engine.frame(0.02f);
    EXPECT_TRUE(ref);
    engine.frame(0.02f);
    EXPECT_FALSE(ref);
    // Destroying the parent takes the child along, and the child's component still hears
    // onDestroy.
    EXPECT_EQ(Journal::lines().back(), "child.onDestroy");
    EXPECT_EQ(engine.scene().findPath("A/Child"), nullptr);
}

TEST_F(LifecycleTest, DestroyedTimeDoesNotPassAtTimeScaleZero) {
    GameObject& a = engine.scene().createObject("A");
    Ref<GameObject> ref(&a);
    destroy(&a, 0.01f);
    Time::setTimeScale(0);
    // Ten frames of 0.02 s would be 0.2 s at normal speed, far beyond the 0.01 s delay, so only
    // the zero scale can keep the object alive.
    for (int i = 0; i < 10; ++i)
        engine.frame(0.02f);
    EXPECT_TRUE(ref);
    // EXPECT does not leave the test on failure, so the scale is put back even when the check
    // above fails.
    Time::setTimeScale(1);
    engine.frame(0.02f);
    EXPECT_FALSE(ref);
}

// Removals empty slots that are closed up at the end of the frame: what is left keeps its
// creation order, in starts, ticks and finding, also for objects moved to the kept scene.
TEST_F(LifecycleTest, RemovalsAndMovesLeaveTheRestInCreationOrder) {
    // Indexes stand for letters, 0 for a up to 5 for f. The vector holds plain pointers and is
    // never shortened, so entries of destroyed objects dangle and must not be used again: b's at
    // once, a's after the second frame.
    std::vector<GameObject*> objects;
    for (const char* label : {"a", "b", "c", "d", "e", "f"}) {
        GameObject& o = engine.scene().createObject(label);
        o.addComponent<Recorder>().label = label;
        o.addComponent<Recorder>().label = std::string(label) + "2";
        objects.push_back(&o);
    }
    // Before anything starts: an object; then a component, and a root moved to the kept scene.
    engine.scene().destroyImmediate(*objects[1]);
    // Takes only the first of e's two recorders. The object stays with "e2", which shows that a
    // gap inside one object's components keeps the order too.
    destroy(objects[4]->getComponents<Recorder>()[0]);
    engine.frame(0.02f); // the component goes at the end of this frame, after its start
    dontDestroyOnLoad(*objects[3]);
    Journal::lines().clear();
    destroy(objects[0]);
    engine.frame(0.02f);
    engine.scene().createObject("Late").addComponent<Recorder>().label = "late";
    // Late is created and removed between two frames, so it never meets a pass and its start must
    // not appear.
    engine.scene().destroyImmediate(*engine.scene().find("Late"));
    engine.frame(0.02f);

    std::vector<std::string> names;
    for (const auto& o : engine.scene().objects())
        names.push_back(o->name);
    EXPECT_EQ(names, (std::vector<std::string>{"c", "e", "f"}));
    // ASSERT, because the next line indexes the list and must not run on an empty one.
    ASSERT_EQ(engine.persistentScene().objects().size(), 1u);
    EXPECT_EQ(engine.persistentScene().objects()[0]->name, "d");
    std::vector<std::string> found;
    for (Recorder* r : engine.scene().findAll<Recorder>())
        found.push_back(r->label);
    EXPECT_EQ(found, (std::vector<std::string>{"c", "c2", "e2", "f", "f2"}));
    // Three frames ran and the survivors were there for all of them. A count of 2 would mean a
    // tick lost while slots were closed up, and 4 a tick given twice.
    for (Recorder* r : engine.scene().findAll<Recorder>())
        EXPECT_EQ(r->updates, 3) << r->label;
    // d ticked once in the first scene and twice after its move. The cast is unchecked and relies
    // on d holding nothing but recorders here.
    for (const auto& c : objects[3]->components())
        EXPECT_EQ(static_cast<Recorder&>(*c).updates, 3) << "ticks in the kept scene";
    EXPECT_EQ(std::count(Journal::lines().begin(), Journal::lines().end(), "late.start"), 0)
        << "removed before its start";
}

// Components with some of the tick hooks, each noting "<label>.<hook>" in the journal.
class Ticker : public Component {
public:
    std::string label;

protected:
    void note(const char* hook) { Journal::lines().push_back(label + "." + hook); }
};
class Updater : public Ticker {
public:
    void update() override { note("update"); }
};
class LateOnly : public Ticker {
public:
    void lateUpdate() override { note("lateUpdate"); }
};
// Takes part in two passes, one through its own override and one through an inherited one, so
// looking only at what the class itself declares would miss the late hook.
class LateStepper : public LateOnly { // the late hook comes from its base
public:
    void fixedUpdate() override { note("fixedUpdate"); }
};
// Overrides no hook, so any line from it in the journal would be wrong.
class Quiet : public Ticker {};
// C++ checks access against the type named in the call, so a call through a base class still
// reaches this private override, although outside code cannot name it on this class.
class HiddenUpdater : public Ticker {
private:
    void update() override { note("update"); }
};

TEST_F(LifecycleTest, EachPassCallsWhatHasThatHookInJoiningOrder) {
    // Accepts any owning pointer by value. The label is set first because the pointer is moved
    // from when the object takes the component over.
    const auto add = [&](auto made, const char* label) -> Ticker& {
        made->label = label;
        return static_cast<Ticker&>(engine.scene().createObject(label).attach(std::move(made)));
    };
    Ticker& updater = add(Component::create<Updater>(), "updater");
    add(Component::create<LateOnly>(), "late");
    add(Component::create<Quiet>(), "quiet");
    add(Component::create<LateStepper>(), "lateStepper");
    add(Component::create<HiddenUpdater>(), "hidden");
    add(std::make_unique<Updater>(), "madeElsewhere"); // knows nothing of its hooks
    engine.frame(0.02f);
    // Lines are grouped by pass, fixed before update before late, and follow joining order only
    // within a pass. That is why lateStepper, added fourth, comes first.
    const std::vector<std::string> firstFrame{"lateStepper.fixedUpdate", "updater.update",
                                              "hidden.update",           "madeElsewhere.update",
                                              "late.lateUpdate",         "lateStepper.lateUpdate"};
    EXPECT_EQ(Journal::lines(), firstFrame);

    // Enabled again, a component joins the end of each pass it takes part in.
    updater.setEnabled(false);
    updater.setEnabled(true);
    Journal::lines().clear();
    engine.frame(0.02f);
    // Only the update pass changes: updater moves from its front to its end, behind madeElsewhere.
    const std::vector<std::string> secondFrame{"lateStepper.fixedUpdate", "hidden.update",
                                               "madeElsewhere.update",    "updater.update",
                                               "late.lateUpdate",         "lateStepper.lateUpdate"};
    EXPECT_EQ(Journal::lines(), secondFrame);
}

TEST_F(LifecycleTest, SurvivorsKeepThroughSceneLoads) {
    engine.setSceneSource(
        [](int index, Scene& scene) { scene.createObject("Level" + std::to_string(index)); });
    GameObject& keeper = engine.scene().createObject("Keeper");
    keeper.addComponent<Recorder>();
    engine.scene().createObject("Temporary");
    dontDestroyOnLoad(keeper);
    loadScene(1);
    engine.frame(0.02f);
    EXPECT_EQ(activeSceneIndex(), 1);
    // The free find searches both scenes: Keeper now lives in the kept scene, while Level1 was
    // made by the scene source in the newly loaded one.
    EXPECT_NE(find("Keeper"), nullptr);
    EXPECT_NE(find("Level1"), nullptr);
    EXPECT_EQ(find("Temporary"), nullptr);
    EXPECT_NE(findFirst<Recorder>(), nullptr);
}

TEST_F(LifecycleTest, AnObjectKeptFromItsOwnAwakeTicksInTheKeptSceneAcrossLoads) {
    engine.setSceneSource([](int, Scene& scene) { scene.createObject("Level"); });
    loadSceneJson(engine.scene(), nlohmann::json::parse(R"({"objects": [
        {"name": "Service", "components": [{"type": "Survivor"}]}]})"),
                  "test.json");
    auto* survivor = findFirst<Survivor>();
    ASSERT_NE(survivor, nullptr);
    // No frame has run yet, so the move asked for in awake is already done when loadSceneJson
    // returns.
    EXPECT_EQ(&survivor->gameObject().scene(), &engine.persistentScene());
    engine.frame(0.02f);
    loadScene(1);
    engine.frame(0.02f);
    engine.frame(0.02f);
    // One frame before the load and two after it make 3. Being ticked by both scenes in any frame
    // would push the count higher.
    EXPECT_EQ(survivor->updates, 3) << "ticked once a frame, in the kept scene only";
    EXPECT_EQ(findFirst<Survivor>(), survivor);
}

} // namespace
} // namespace nf::testing
