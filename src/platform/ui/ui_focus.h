#pragma once
// The focus that a game controller's d-pad moves between the buttons on the screen, and the
// outline that shows where it is. Only buttons a tap could press count: shown, interactable and
// on top at their centre (so nothing under a menu's panel or an advert). The d-pad steps to the
// nearest such button in its direction by screen position; pressing the focused button is the
// controller's to do, with a virtual finger, as a tap would. Screen pixels, origin bottom-left.
//   UiFocus& focus = scene.system<UiFocus>();
//   each frame:  focus.refresh(engine);  on a d-pad press:  focus.step(engine, {0, 1});
// The UI draw list draws the outline on top of everything while a button has the focus.
#include "platform/core/math.h"
#include "platform/render/ui_draw_list.h"
#include "platform/scene/object.h"
#include "platform/scene/scene_system.h"
#include "platform/ui/ui_space.h"

#include <array>
#include <vector>

namespace nf {

class Engine;
class GameObject;

struct FocusTarget {
    GameObject* object = nullptr;
    UiRect bounds; // [Units: px] on the screen
};

class UiFocus : public SceneSystem {
public:
    using SceneSystem::SceneSystem;

    static constexpr float kOutlineWidth = 6; // [Units: px]
    static constexpr float kOutlineGap = 4;   // [Units: px] between the button and the outline
    static constexpr Color kOutlineColor{1, 0.85f, 0.2f, 1};

    // Buttons that never take the focus: those the controller works with buttons of its own
    // (the game's fire and jump buttons stay tappable beside a pause menu).
    std::vector<Ref<GameObject>> skipped;

    // The buttons a tap could press now, in drawing order, but for the skipped ones.
    std::vector<FocusTarget> targets(Engine& engine) const;

    // Keeps the focus on a button a tap could press: the one it is on while it stays one, else
    // the first of them (none when there is none).
    void refresh(Engine& engine);
    // Moves the focus to the nearest button in `direction` (right, left, up or down); stays
    // when there is none that way.
    void step(Engine& engine, Vec2 direction);
    void clear() { focused_ = nullptr; }
    GameObject* focused() const { return focused_.get(); }

private:
    Ref<GameObject> focused_;
};

// The index in `targets` of the nearest one from `targets[from]` in `direction`: among those
// whose centre lies ahead, the least distance ahead plus twice the distance sideways (so a
// button straight ahead wins over a nearer one off to the side). `from` itself when none lies
// ahead; 0 for a `from` of -1 (nothing focused yet); -1 for no targets.
int nearestInDirection(const std::vector<UiRect>& targets, int from, Vec2 direction);

// The outline around a focused button's screen rectangle: four bars, bottom, top, left, right.
std::array<UiQuad, 4> focusOutline(const UiRect& bounds);

} // namespace nf
