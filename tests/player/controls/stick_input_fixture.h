#pragma once
// A running engine with a 1920 x 1080 screen and one full-screen canvas (1 screen pixel per
// reference pixel), a fresh data directory and fresh input, for the touch control tests.
// Fingers go through Input and the UI's event system the way the app feeds them, so controls
// see the same pointer ids and touch positions as in a game.
#include "platform/app/platform_setup.h"
#include "platform/input/input.h"
#include "platform/input/screen.h"
#include "platform/scene/engine.h"
#include "platform/storage/scoped_data_dir.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

#include <gtest/gtest.h>
#include <string>

namespace player_test {

class TouchControlsTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 0.02f; // [Units: s]

    // The engine's own screen (1920 x 1080) and input, fresh for each test.
    TouchControlsTest() { canvas.addComponent<nf::Canvas>(); }

    void frame() { engine.frame(kFrame); }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            frame();
    }

    // A shown rectangle on the canvas, its centre at `centre` (screen px), with an Image so that
    // it takes presses; under `parent` (centred on it) when one is given.
    nf::GameObject& box(const std::string& name, nf::Vec2 centre, nf::Vec2 size,
                        nf::GameObject* parent = nullptr) {
        nf::GameObject& object =
            engine.scene().createObject(name, parent ? &parent->transform() : &canvas.transform());
        auto& rect = object.addComponent<nf::RectTransform>();
        rect.sizeDelta = size;
        if (!parent)
            rect.anchorMin = rect.anchorMax = nf::Vec2{0, 0}; // centre in screen px
        rect.setAnchoredPosition(centre);
        object.addComponent<nf::Image>();
        return object;
    }
    // A stick base of `halfWidth` around `centre` with a knob as its first child.
    nf::GameObject& stickBase(const std::string& name, nf::Vec2 centre, float halfWidth) {
        nf::GameObject& base = box(name, centre, nf::Vec2{2 * halfWidth});
        box("Knob", nf::Vec2{0}, nf::Vec2{halfWidth / 2}, &base);
        return base;
    }
    static nf::RectTransform& knobOf(nf::GameObject& base) {
        return *base.transform().child(0)->gameObject().getComponent<nf::RectTransform>();
    }

    // Finger changes, each handed to the UI at once, as the app does before a frame.
    void fingerDown(std::int64_t finger, nf::Vec2 at) {
        feed(nf::InputEvent::Kind::FingerDown, finger, at);
    }
    void fingerMove(std::int64_t finger, nf::Vec2 at) {
        feed(nf::InputEvent::Kind::FingerMove, finger, at);
    }
    void fingerUp(std::int64_t finger, nf::Vec2 at) {
        feed(nf::InputEvent::Kind::FingerUp, finger, at);
    }

    nf::test::ScopedDataDir dataDir;
    nf::Engine engine{nf::platformSetup()};
    nf::GameObject& canvas = engine.scene().createObject("Canvas");

private:
    void feed(nf::InputEvent::Kind kind, std::int64_t finger, nf::Vec2 at) {
        nf::Input::beginFrame();
        nf::InputEvent event;
        event.kind = kind;
        event.finger = finger;
        event.position = at;
        nf::Input::apply(event);
        nf::EventSystem::dispatchInput(engine);
    }
};

} // namespace player_test
