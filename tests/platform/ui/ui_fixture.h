#pragma once
// A running engine with a 1920 x 1080 screen, fresh input, and helpers that build UI objects,
// for the UI and input tests. UiProbe records the pointer events and bound calls it receives.
#include "platform/app/platform_setup.h"
#include "platform/input/input.h"
#include "platform/input/screen.h"
#include "platform/scene/engine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/pointer_event.h"
#include "platform/ui/rect_transform.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace nf::testing {

class UiProbe : public Component {
public:
    std::vector<std::string> events; // "down 0", "drag 0", "up 0", "click 0", "call", "value 0.5"
    std::vector<PointerEvent> received;

    void onPointerDown(const PointerEvent& e) override { note("down", e); }
    void onPointerUp(const PointerEvent& e) override { note("up", e); }
    void onDrag(const PointerEvent& e) override { note("drag", e); }
    void onPointerClick(const PointerEvent& e) override { note("click", e); }
    void call() { events.push_back("call"); }
    void takeFloat(float v) { events.push_back("float " + std::to_string(v)); }
    void takeInt(int v) { events.push_back("int " + std::to_string(v)); }

private:
    void note(const char* what, const PointerEvent& e) {
        events.push_back(std::string(what) + " " + std::to_string(e.pointerId));
        received.push_back(e);
    }
};

class UiFixture : public ::testing::Test {
protected:
    // The engine's own screen (1920 x 1080) and input, fresh for each test.
    Scene& scene() { return engine.scene(); }

    GameObject& canvas(const std::string& name = "Canvas", int sortOrder = 0) {
        GameObject& object = scene().createObject(name);
        object.addComponent<Canvas>().sortOrder = sortOrder;
        return object;
    }

    // A rectangle with an Image, anchored at one point of its parent with its pivot there too.
    GameObject& box(GameObject& parent, const std::string& name, Vec2 anchor, Vec2 position,
                    Vec2 size) {
        GameObject& object = scene().createObject(name, &parent.transform());
        auto& rt = object.addComponent<RectTransform>();
        rt.anchorMin = rt.anchorMax = rt.pivot = anchor;
        rt.sizeDelta = size;
        rt.setAnchoredPosition(position);
        object.addComponent<Image>();
        return object;
    }

    UiProbe& probe(GameObject& object) { return object.addComponent<UiProbe>(); }
    EventSystem& events() { return engine.scene().system<EventSystem>(); }

    Engine engine{platformSetup()};
};

} // namespace nf::testing
