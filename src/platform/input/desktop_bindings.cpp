/*
 * Turns keys and mouse into virtual fingers once per input hand-off, telling both Input and the
 * scene's EventSystem about each press, move and release. Every finger belongs to a Hold, which
 * keeps its id from press to release. readKeys drives the stick first, then the look area, then
 * the buttons; the fire button depends on the mouse capture that driveLook has just set. onEnable
 * registers readKeys with the engine, and onDisable unregisters it before lifting all fingers.
 */
#include "platform/input/desktop_bindings.h"

#include "platform/input/input.h"
#include "platform/input/key.h"
#include "platform/reflect/registry.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/event_system.h"
#include "platform/ui/ui_space.h"

#include <array>
#include <initializer_list>

namespace nf {
namespace {

bool anyKey(std::initializer_list<Key> keys) {
    for (Key k : keys)
        if (Input::key(k))
            return true;
    return false;
}

// Gives no value for a null, inactive or collapsed object, so callers treat all three as hidden.
std::optional<UiSpace> shownSpace(const GameObject* object) {
    if (!object || !object->activeInHierarchy())
        return std::nullopt;
    auto space = uiSpaceOf(*object);
    if (!space || space->collapsed())
        return std::nullopt;
    return space;
}

Vec2 screenCenter(const UiSpace& space) {
    return space.screenPoint(space.rect.center());
}

GameObject* firstShown(const std::vector<Ref<GameObject>>& candidates) {
    for (const Ref<GameObject>& c : candidates)
        if (shownSpace(c.get()))
            return c.get();
    return nullptr;
}

// Together with the nine number keys this must fill the 18 places of buttons_, since readKeys
// indexes the number keys from here on.
constexpr size_t kNamedActions = 9;
constexpr std::array<Key, 9> kNumberKeys{Key::Num1, Key::Num2, Key::Num3, Key::Num4, Key::Num5,
                                         Key::Num6, Key::Num7, Key::Num8, Key::Num9};

} // namespace

// The hold must be free: overwriting a live pointerId would leave the old finger down with nothing
// to release it. Input comes first because the event system needs the id it returns.
void DesktopBindings::press(Hold& hold, GameObject& target, Vec2 position) {
    hold.pointerId = Input::pressVirtualTouch(position);
    hold.target = &target;
    gameObject().scene().system<EventSystem>().pointerDownOn(hold.pointerId, position, target);
}

void DesktopBindings::release(Hold& hold) {
    if (hold.pointerId < 0)
        return;
    const int id = hold.pointerId;
    // Cleared before any event goes out, so a handler that leads back into release finds nothing
    // left to lift.
    hold = Hold{};
    if (id >= Input::touchCount())
        return; // Input was reset meanwhile
    // Taken while the finger is still down, because pointerUp needs the last position.
    const Vec2 position = Input::touches()[static_cast<size_t>(id)].position;
    Input::releaseVirtualTouch(id);
    // The scene's own system: this may run while the scene is being taken down.
    if (auto* events = gameObject().scene().findSystem<EventSystem>())
        events->pointerUp(id, position);
}

void DesktopBindings::holdButton(Hold& hold, bool wanted,
                                 const std::vector<Ref<GameObject>>& candidates) {
    if (!wanted) {
        release(hold);
        return;
    }
    // A held key stays with its first control, even if that one is hidden and another candidate
    // appears; only letting go of the key ends the hold.
    if (hold.pointerId >= 0)
        return;
    // When no candidate is shown, no hold starts, and the next pass tries again if the key is
    // still down.
    if (GameObject* target = firstShown(candidates))
        press(hold, *target, screenCenter(*shownSpace(target)));
}

void DesktopBindings::driveStick(Vec2 direction) {
    const auto space = shownSpace(movementStick.get());
    // The zero test also protects the normalize below from dividing by zero.
    if (!space || direction == Vec2(0)) {
        release(stick_);
        return;
    }
    const float halfWidth = space->pixelsPerUnit().x * space->rect.size.x * 0.5f;
    // Normalizing gives diagonals the same reach as straight pushes: with a half width of 150
    // pixels, up and right together move the finger about 106 along each axis.
    const Vec2 position = screenCenter(*space) + glm::normalize(direction) * halfWidth;
    if (stick_.pointerId < 0) {
        press(stick_, *movementStick, position);
    } else if (Input::touches()[static_cast<size_t>(stick_.pointerId)].position != position) {
        // Reached only when the position has changed, so a steady key sends no repeated move
        // events.
        Input::moveVirtualTouch(stick_.pointerId, position);
        gameObject().scene().system<EventSystem>().pointerMove(stick_.pointerId, position);
    }
}

void DesktopBindings::driveLook() {
    const auto space = captureMouse ? shownSpace(lookArea.get()) : std::nullopt;
    // Set on each pass, so hiding the look area frees the mouse at the next hand-off.
    Input::setMouseCaptured(space.has_value());
    if (!space) {
        release(look_);
        return;
    }
    if (look_.pointerId < 0) {
        // This pass only puts the finger down; its mouse motion is not applied.
        press(look_, *lookArea, screenCenter(*space));
        return;
    }
    const Vec2 move = Input::mouseDelta() * lookSpeed;
    if (move != Vec2(0)) {
        // Motion adds to the finger's last position and is not limited to the look area here, so a
        // long drag can carry on past its edge.
        const Vec2 position =
            Input::touches()[static_cast<size_t>(look_.pointerId)].position + move;
        Input::moveVirtualTouch(look_.pointerId, position);
        gameObject().scene().system<EventSystem>().pointerMove(look_.pointerId, position);
    }
}

void DesktopBindings::onEnable() {
    engine_ = &Engine::current();
    engine_->addHandOff(Engine::HandOff::Input, this, [this](float) { readKeys(); });
}

void DesktopBindings::readKeys() {
    const bool up = anyKey({Key::W, Key::Up});
    const bool down = anyKey({Key::S, Key::Down});
    const bool left = anyKey({Key::A, Key::Left});
    const bool right = anyKey({Key::D, Key::Right});
    // Read once before any events go out, so a handler that shows or hides the stick cannot make
    // the driving bindings disagree within a pass.
    const bool onFoot = shownSpace(movementStick.get()).has_value();
    // Opposite keys cancel: left and right together give 0, which releases the stick unless up or
    // down is also pressed.
    driveStick({static_cast<float>(right) - static_cast<float>(left),
                static_cast<float>(up) - static_cast<float>(down)});
    driveLook();

    // All conditions are evaluated here, before the loop presses anything.
    const std::array<std::pair<bool, const std::vector<Ref<GameObject>>*>, kNamedActions> named{{
        {Input::mouseCaptured() && Input::mouseButton(1), &fireButtons},
        {Input::key(Key::Space), &jumpButtons},
        {Input::key(Key::R), &reloadButtons},
        {Input::key(Key::F), &carButtons},
        {Input::key(Key::Escape), &pauseButtons},
        // Driving: the movement keys work the driving buttons while the stick is hidden.
        {!onFoot && up, &forwardButtons},
        {!onFoot && down, &backButtons},
        {!onFoot && left, &leftButtons},
        {!onFoot && right, &rightButtons},
    }};
    for (size_t i = 0; i < named.size(); ++i)
        holdButton(buttons_[i], named[i].first, *named[i].second);
    for (size_t i = 0; i < kNumberKeys.size(); ++i) {
        std::vector<Ref<GameObject>> entry;
        if (i < numberButtons.size())
            entry.push_back(numberButtons[i]);
        // A key without an entry passes an empty list, so it presses nothing, but a hold it
        // already has is still released.
        holdButton(buttons_[named.size() + i], Input::key(kNumberKeys[i]), entry);
    }
}

void DesktopBindings::onDisable() {
    // The hand-off goes first so that no later pass puts the fingers down again.
    if (engine_)
        engine_->removeHandOff(this);
    engine_ = nullptr;
    release(stick_);
    release(look_);
    for (Hold& hold : buttons_)
        release(hold);
    // Releasing look_ lifts its finger but leaves the mouse captured, so capture is ended
    // separately.
    Input::setMouseCaptured(false);
}

// Registers the public fields by name; the holds and engine_ are run-time state and stay out.
NF_COMPONENT(DesktopBindings) {
    t.field("movementStick", &DesktopBindings::movementStick);
    t.field("lookArea", &DesktopBindings::lookArea);
    t.field("fireButtons", &DesktopBindings::fireButtons);
    t.field("jumpButtons", &DesktopBindings::jumpButtons);
    t.field("reloadButtons", &DesktopBindings::reloadButtons);
    t.field("carButtons", &DesktopBindings::carButtons);
    t.field("pauseButtons", &DesktopBindings::pauseButtons);
    t.field("forwardButtons", &DesktopBindings::forwardButtons);
    t.field("backButtons", &DesktopBindings::backButtons);
    t.field("leftButtons", &DesktopBindings::leftButtons);
    t.field("rightButtons", &DesktopBindings::rightButtons);
    t.field("numberButtons", &DesktopBindings::numberButtons);
    t.field("lookSpeed", &DesktopBindings::lookSpeed);
    t.field("captureMouse", &DesktopBindings::captureMouse);
}

} // namespace nf
