// The d-pad's focus steps between the buttons a tap could press, by their places on the screen.
#include "platform/ui/button.h"
#include "platform/ui/ui_draw_list_builder.h"
#include "platform/ui/ui_focus.h"
#include "ui_fixture.h"

#include <gtest/gtest.h>

namespace nf::testing {
namespace {

// A pause menu over the game's controls: a panel that covers the screen with a column of three
// buttons, one to the right and one down on the left; the fire button lies under the panel.
class UiFocusTest : public UiFixture {
protected:
    // A button centred `offset` pixels from the centre of `parent`.
    GameObject& button(GameObject& parent, const std::string& name, Vec2 offset) {
        GameObject& object = box(parent, name, {0.5f, 0.5f}, offset, {300, 100});
        object.addComponent<Button>();
        return object;
    }

    std::string focusedName() const {
        const GameObject* f = focus.focused();
        return f ? f->name : "none";
    }

    void step(Vec2 direction) { focus.step(engine, direction); }

    GameObject& root = canvas();
    GameObject& fire = button(root, "Fire", {700, -300});
    GameObject& panel = box(root, "Panel", {0.5f, 0.5f}, {0, 0}, {1920, 1080});
    GameObject& resume = button(panel, "Resume", {0, 160});
    GameObject& restart = button(panel, "Restart", {0, 0});
    GameObject& lobby = button(panel, "Lobby", {0, -160});
    GameObject& settings = button(panel, "Settings", {440, 0});
    GameObject& back = button(panel, "Back", {-660, -340});
    UiFocus& focus = scene().system<UiFocus>();
};

TEST_F(UiFocusTest, OnlyButtonsATapCouldPressAreTargetsInDrawingOrder) {
    GameObject& greyed = button(panel, "Greyed", {-440, 300});
    greyed.getComponent<Button>()->interactable = false;
    auto names = [this] {
        std::vector<std::string> result;
        for (const FocusTarget& t : focus.targets(engine))
            result.push_back(t.object->name);
        return result;
    };
    EXPECT_EQ(names(), (std::vector<std::string>{"Resume", "Restart", "Lobby", "Settings", "Back"}))
        << "the fire button is under the panel; a greyed-out button takes no tap";
    focus.skipped = {&back};
    EXPECT_EQ(names(), (std::vector<std::string>{"Resume", "Restart", "Lobby", "Settings"}));
}

TEST_F(UiFocusTest, TheDpadStepsToTheNearestButtonInItsDirection) {
    focus.refresh(engine);
    EXPECT_EQ(focusedName(), "Resume") << "the first target, until the d-pad moves it";
    struct Step {
        Vec2 direction;
        const char* lands;
    };
    const Step steps[] = {
        {{0, -1}, "Restart"},
        {{0, -1}, "Lobby"},
        {{0, -1}, "Back"}, // lower, off to the left:
                           // still below
        {{0, -1}, "Back"}, // nothing below: stays
        {{0, 1}, "Lobby"},
        {{0, 1}, "Restart"},
        {{1, 0}, "Settings"},
        {{-1, 0}, "Restart"},
        {{-1, 0}, "Back"},
        {{1, 0}, "Lobby"}, // the nearest to the right counting sideways
                           // twice, not the nearest
    };
    for (const Step& s : steps) {
        const std::string from = focusedName();
        step(s.direction);
        EXPECT_EQ(focusedName(), s.lands)
            << "from " << from << " towards " << s.direction.x << ", " << s.direction.y;
    }
}

TEST_F(UiFocusTest, TheFocusStaysWhileItsButtonIsShownAndMovesOnWhenItGoes) {
    focus.refresh(engine);
    step({0, -1});
    focus.refresh(engine);
    EXPECT_EQ(focusedName(), "Restart");
    restart.setActive(false);
    focus.refresh(engine);
    EXPECT_EQ(focusedName(), "Resume");
    panel.setActive(false); // back to the game: only the fire button is left
    focus.refresh(engine);
    EXPECT_EQ(focusedName(), "Fire");
    fire.setActive(false);
    focus.refresh(engine);
    EXPECT_EQ(focusedName(), "none");
    step({1, 0});
    EXPECT_EQ(focusedName(), "none");
}

TEST_F(UiFocusTest, TheFocusedButtonIsOutlinedOnTopOfTheUi) {
    UiDrawListBuilder builder;
    const size_t without = builder.build(engine).quads.size();
    focus.refresh(engine);
    step({1, 0}); // Settings: centred at (1400, 540), 300 x 100
    const UiDrawList& list = builder.build(engine);
    ASSERT_EQ(list.quads.size(), without + 4);
    const float out = UiFocus::kOutlineGap + UiFocus::kOutlineWidth;
    const UiQuad& bottom = list.quads[without];
    EXPECT_EQ(bottom.corners[0].position, Vec2(1250 - out, 490 - out));
    EXPECT_EQ(bottom.corners[3].position, Vec2(1550 + out, 490 - out + UiFocus::kOutlineWidth));
    for (size_t i = without; i < list.quads.size(); ++i)
        EXPECT_EQ(list.quads[i].color, UiFocus::kOutlineColor);

    focus.clear();
    EXPECT_EQ(builder.build(engine).quads.size(), without);
}

} // namespace
} // namespace nf::testing
