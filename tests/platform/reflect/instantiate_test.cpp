/*
 * Checks what a copied object carries over and when its components wake. References to objects
 * within the original must lead to their counterparts in the copy, while those to other objects
 * stay as they are. The Recorder component writes its callbacks to the shared Journal, which the
 * tests clear just before the part they check.
 */
#include "platform/app/platform_setup.h"
#include "platform/reflect/instantiate.h"
#include "platform/reflect/scene_loader.h"
#include "platform/scene/engine.h"
#include "platform/scene/test_components.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace nf::testing {
namespace {

TEST(InstantiateTest, ReferencesInsideTheCopyPointToTheCopyAndOutsideStay) {
    Engine engine{platformSetup()};
    // Enemy refers to its own child, to itself and to an object outside it, so one copy covers
    // each kind of reference.
    loadSceneJson(engine.scene(), nlohmann::json::parse(R"({"objects": [
        {"name": "Outside"},
        {"name": "Enemy", "components": [
            {"type": "Recorder", "label": "root", "speed": 3.5, "partner": "Enemy/Gun",
             "partnerRecorder": "Enemy/Gun", "others": ["Outside", "Enemy"]}],
         "children": [{"name": "Gun", "components": [{"type": "Recorder", "label": "gun"}]}]}
    ]})"),
                  "test.json");
    GameObject& original = *engine.scene().find("Enemy");
    auto& originalRecorder = *original.getComponent<Recorder>();
    originalRecorder.calls = 7; // private state: not copied

    GameObject& copy = instantiate(original, Vec3(5, 0, 0), kIdentityRotation);
    auto& copied = *copy.getComponent<Recorder>();
    // Taken from the copy's own hierarchy, as a lookup by name could return the original's Gun.
    GameObject* copyGun = &copy.transform().child(0)->gameObject();

    EXPECT_EQ(copy.name, "Enemy(Clone)");
    EXPECT_EQ(copy.transform().position(), Vec3(5, 0, 0));
    EXPECT_FLOAT_EQ(copied.speed, 3.5f);
    EXPECT_EQ(copied.calls, 0);
    EXPECT_EQ(copied.partner.get(), copyGun);
    EXPECT_EQ(copied.partnerRecorder.get(), copyGun->getComponent<Recorder>());
    ASSERT_EQ(copied.others.size(), 2u);
    EXPECT_EQ(copied.others[0].get(), engine.scene().find("Outside"));
    EXPECT_EQ(copied.others[1].get(), &copy);
}

TEST(InstantiateTest, CopyWakesOnlyAfterAllItsFieldsAreSet) {
    Engine engine{platformSetup()};
    GameObject& original = engine.scene().createObject("Template");
    original.addComponent<Recorder>().label = "tpl";
    // The template is active and may have written lines of its own as it was set up; only the
    // copy's are wanted.
    Journal::lines().clear();
    instantiate(original);
    // "r.awake" would mean awake ran before the label was copied.
    EXPECT_EQ(Journal::lines(), (std::vector<std::string>{"tpl.awake", "tpl.onEnable"}));
}

TEST(InstantiateTest, CopyOfAnInactiveOriginalStaysAsleepUntilActivated) {
    Engine engine{platformSetup()};
    GameObject& original = engine.scene().createObject("Template");
    // Switched off before the component is added, so the template itself does not wake either.
    original.setActive(false);
    original.addComponent<Recorder>().label = "tpl";
    Journal::lines().clear();
    GameObject& copy = instantiate(original);
    EXPECT_FALSE(copy.activeSelf());
    EXPECT_TRUE(Journal::lines().empty());
    // The wake-up put off by the inactive state happens here, with the label already copied.
    copy.setActive(true);
    EXPECT_EQ(Journal::lines(), (std::vector<std::string>{"tpl.awake", "tpl.onEnable"}));
}

} // namespace
} // namespace nf::testing
