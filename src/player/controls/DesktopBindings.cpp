#include "player/controls/DesktopBindings.h"

#include "platform/input/input.h"
#include "platform/input/key.h"
#include "platform/reflect/registry.h"
#include "platform/scene/game_object.h"
#include "platform/ui/ui_space.h"

#include <array>
#include <initializer_list>

namespace {

using nf::Input;
using nf::Key;

bool anyKey(std::initializer_list<Key> keys) {
    for (Key k : keys)
        if (Input::key(k))
            return true;
    return false;
}

constexpr size_t kNamedActions = 11;
constexpr std::array<Key, 9> kNumberKeys{Key::Num1, Key::Num2, Key::Num3, Key::Num4, Key::Num5,
                                         Key::Num6, Key::Num7, Key::Num8, Key::Num9};

} // namespace

void DesktopBindings::readInput(float) {
    nf::Scene& scene = gameObject().scene();
    const bool up = anyKey({Key::W, Key::Up});
    const bool down = anyKey({Key::S, Key::Down});
    const bool left = anyKey({Key::A, Key::Left});
    const bool right = anyKey({Key::D, Key::Right});
    // The game's controls work while the look area is on the screen. When a menu takes its
    // place (a pause, death) the controls it leaves shown act no more: the keys work only the
    // pause buttons, of which resume is one.
    const bool playing = nf::shownOnScreen(lookArea.get());
    const bool onFoot = nf::shownOnScreen(movementStick.get());
    const nf::Vec2 push{static_cast<float>(right) - static_cast<float>(left),
                        static_cast<float>(up) - static_cast<float>(down)};
    stick_.pushStick(scene, movementStick.get(), playing ? push : nf::Vec2(0));
    nf::GameObject* look = captureMouse ? lookArea.get() : nullptr;
    Input::setMouseCaptured(nf::shownOnScreen(look));
    look_.drag(scene, look, Input::mouseDelta() * lookSpeed);

    using Candidates = std::vector<nf::Ref<nf::GameObject>>;
    const std::array<std::pair<bool, const Candidates*>, kNamedActions> named{{
        // A captured pointer is hidden, so a click cannot be aimed at a button: it always fires.
        {playing && Input::mouseCaptured() && Input::mouseButton(1), &fireButtons},
        {playing && Input::key(Key::Space), &jumpButtons},
        {playing && Input::key(Key::R), &reloadButtons},
        {playing && Input::key(Key::C), &crouchButtons},
        {playing && Input::key(Key::E), &pickupButtons},
        {playing && Input::key(Key::F), &carButtons},
        {Input::key(Key::Escape), &pauseButtons},
        // Driving: the movement keys work the driving buttons while the stick is hidden.
        {playing && !onFoot && up, &forwardButtons},
        {playing && !onFoot && down, &backButtons},
        {playing && !onFoot && left, &leftButtons},
        {playing && !onFoot && right, &rightButtons},
    }};
    for (size_t i = 0; i < named.size(); ++i)
        buttons_[i].holdFirstShown(scene, named[i].first, *named[i].second);
    for (size_t i = 0; i < kNumberKeys.size(); ++i) {
        Candidates entry;
        if (i < numberButtons.size())
            entry.push_back(numberButtons[i]);
        buttons_[named.size() + i].holdFirstShown(scene, playing && Input::key(kNumberKeys[i]),
                                                  entry);
    }
}

void DesktopBindings::letGo() {
    nf::Scene& scene = gameObject().scene();
    stick_.release(scene);
    look_.release(scene);
    for (nf::VirtualFinger& finger : buttons_)
        finger.release(scene);
    Input::setMouseCaptured(false);
}

NF_COMPONENT(DesktopBindings) {
    t.base<ControlBindings>();
    t.field("numberButtons", &DesktopBindings::numberButtons);
    t.field("lookSpeed", &DesktopBindings::lookSpeed);
    t.field("captureMouse", &DesktopBindings::captureMouse);
}
