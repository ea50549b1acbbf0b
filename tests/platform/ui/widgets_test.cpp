/*
 * Loads small scenes from JSON, sends them pointer presses and compares what the bound calls
 * record, to check buttons, sliders and dropdowns. controlScene and call build the JSON, load
 * turns it into objects in the fixture's engine, and click or the event system drives the control
 * under the pointer. Bound calls append text to a UiProbe, so one list shows both which calls ran
 * and in what order. A scene must be loaded before receiver or control is used, because both
 * dereference the result of a lookup by name. The health bar test builds its objects in code and
 * calls the bar directly.
 */
#include "platform/reflect/instantiate.h"
#include "platform/reflect/scene_error.h"
#include "platform/reflect/scene_loader.h"
#include "platform/ui/button.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/event_system.h"
#include "platform/ui/health_bar.h"
#include "platform/ui/slider.h"
#include "platform/ui/ui_fixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace nf::testing {
namespace {

using Events = std::vector<std::string>;
using nlohmann::json;

// A canvas holding one full-screen control with the given components, and a Receiver object
// with a UiProbe for the bound calls.
json controlScene(const json& components) {
    // Components that include a RectTransform with a sizeDelta, as the slider's and the dropdown's
    // do, give the control that size instead of the full screen.
    json control = {{"name", "Control"}, {"components", components}};
    return {
        {"objects",
         {{{"name", "Receiver"}, {"components", {{{"type", "UiProbe"}}}}},
          {{"name", "Canvas"}, {"components", {{{"type", "Canvas"}}}}, {"children", {control}}}}}};
}

// Binds to a method of the probe on Receiver. Tests add an "argument" for a fixed value, or
// overwrite the target or component to bind elsewhere.
json call(const std::string& method) {
    return {{"target", "Receiver"}, {"component", "UiProbe"}, {"method", method}};
}

class WidgetsTest : public UiFixture {
protected:
    // The data comes from memory; the name is a label that the binding test expects to find in
    // error messages.
    void load(const json& data) { loadSceneJson(scene(), data, "widgets.json"); }
    UiProbe& receiver() { return *scene().find("Receiver")->getComponent<UiProbe>(); }
    template <class T> T& control() { return *scene().find("Control")->getComponent<T>(); }
    // No frame runs between press and release or afterwards, so the tests rely on the click's
    // calls having run by the time this returns.
    void click(Vec2 at) {
        events().pointerDown(0, at);
        events().pointerUp(0, at);
    }
};

TEST_F(WidgetsTest, ButtonRunsItsSceneCallsThenItsCodeListeners) {
    json withArgument = call("takeInt");
    withArgument["argument"] = 3;
    load(controlScene(
        {{{"type", "Image"}}, {{"type", "Button"}, {"onClick", {call("call"), withArgument}}}}));
    // The listener writes to the same list as the scene's calls, which makes their order visible.
    control<Button>().addListener([this] { receiver().events.push_back("listener"); });
    click({960, 540});
    EXPECT_EQ(receiver().events, (Events{"call", "int 3", "listener"}));
}

TEST_F(WidgetsTest, CopiedButtonCallsItsOwnCopy) {
    json self = call("call");
    // The button is bound to a probe on its own object. A copy that kept the original's binding
    // would put "call" in the wrong list.
    self["target"] = "Canvas/Control";
    load(controlScene(
        {{{"type", "Image"}}, {{"type", "UiProbe"}}, {{"type", "Button"}, {"onClick", {self}}}}));
    GameObject& original = *scene().find("Control");
    GameObject& copy = instantiate(original);
    copy.transform().setParent(original.transform().parent(), false);
    original.setActive(false); // the copy is the one under the pointer now
    click({960, 540});
    // This probe sits on the control itself, so it records the pointer events as well as the bound
    // call.
    EXPECT_EQ(copy.getComponent<UiProbe>()->events, (Events{"down 0", "up 0", "click 0", "call"}));
    EXPECT_TRUE(original.getComponent<UiProbe>()->events.empty());
}

TEST_F(WidgetsTest, BadBindingsStopTheLoadNamingTheProblem) {
    struct Case {
        json binding;
        std::string message;
    };
    json unknownTarget = call("call");
    unknownTarget["target"] = "Nobody";
    json wrongType = call("call");
    wrongType["component"] = "Button";
    // Each binding has one mistake: an unregistered method, a missing argument, a target that does
    // not exist, or a component the target lacks.
    const Case cases[] = {
        {call("noSuchMethod"), "UiProbe has no registered method \"noSuchMethod\""},
        {call("takeFloat"), "method \"takeFloat\" takes a value: give the call an \"argument\""},
        {unknownTarget, "no object at \"Nobody\""},
        {wrongType, "object \"Receiver\" has no component \"Button\""},
    };
    for (const Case& c : cases) {
        // Starts every case from a fresh scene, so nothing a stopped load left behind mixes with
        // the next one.
        engine.resetScene();
        try {
            load(controlScene(
                {{{"type", "Image"}}, {{"type", "Button"}, {"onClick", {c.binding}}}}));
            // Reached when the load did not throw. The failure is not fatal, so the remaining
            // cases still run.
            ADD_FAILURE() << "loaded: " << c.binding.dump();
        } catch (const SceneError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("widgets.json"), std::string::npos) << e.what();
        }
    }
}

TEST_F(WidgetsTest, SliderFollowsThePointerAndPassesItsValueToItsCalls) {
    load(controlScene({{{"type", "RectTransform"}, {"sizeDelta", {1000, 100}}},
                       {{"type", "Image"}},
                       {{"type", "Slider"},
                        {"minValue", 0.1},
                        {"maxValue", 1.1},
                        {"value", 0.35},
                        {"onValueChanged", {call("takeFloat")}}}}));
    Slider& slider = control<Slider>();
    EXPECT_FLOAT_EQ(slider.value, 0.35f);
    // The slider spans x 460..1460: a press at 960 is the middle, a drag past the end clamps.
    events().pointerDown(0, {960, 540});
    events().pointerMove(0, {2000, 540});
    events().pointerUp(0, {2000, 540});
    // The press is halfway along: 0.1 + 0.5 * (1.1 - 0.1) = 0.6. The drag clamps to 1.1, and the
    // release at the same place adds no third call. The loaded 0.35 caused no call either.
    EXPECT_EQ(receiver().events, (Events{"float 0.600000", "float 1.100000"}));

    float heard = 0;
    slider.onValueChanged.addListener([&heard](float v) { heard = v; });
    // The quiet set still stores 0.5, which is why the setValue after it finds nothing to change.
    slider.setValueWithoutNotify(0.5f);
    EXPECT_EQ(heard, 0);
    slider.setValue(0.5f); // no change: nothing runs
    EXPECT_EQ(heard, 0);
    // Below the range, so the listener hears the minimum, 0.1.
    slider.setValue(-3);
    EXPECT_FLOAT_EQ(heard, 0.1f);
}

TEST_F(WidgetsTest, DropdownOpensItsListAndAChosenOptionCallsWithItsIndex) {
    load(controlScene({{{"type", "RectTransform"}, {"sizeDelta", {400, 80}}},
                       {{"type", "Image"}},
                       {{"type", "Dropdown"},
                        {"options", {"Low", "Medium", "High"}},
                        {"value", 1},
                        {"itemHeight", 60},
                        {"onValueChanged", {call("takeInt")}}}}));
    Dropdown& dropdown = control<Dropdown>();
    // The scene starts at 1, so this is a change and runs the bound call.
    dropdown.setValue(2);
    EXPECT_EQ(receiver().events, Events{"int 2"});

    click({960, 540}); // opens the list below: rows at y 500-440, 440-380, 380-320
    ASSERT_TRUE(dropdown.expanded());
    // The control is 80 high around y 540, so its lower edge is 500. With rows of 60, y 410 falls
    // in 440-380, which is index 1.
    click({960, 410}); // the second row
    EXPECT_FALSE(dropdown.expanded());
    EXPECT_EQ(dropdown.value, 1);
    EXPECT_EQ(receiver().events, (Events{"int 2", "int 1"}));

    click({960, 540});
    click({100, 1000}); // beside the list: closes without a choice
    EXPECT_FALSE(dropdown.expanded());
    EXPECT_EQ(dropdown.value, 1);
    engine.frame(0.02f); // the closed lists are removed
    EXPECT_EQ(scene().findPath("Canvas/Control List"), nullptr);
}

TEST_F(WidgetsTest, HealthBarShowsValuesBelowZeroAsAnEmptyBar) {
    GameObject& root = canvas();
    GameObject& barObject = box(root, "HealthBar", {0.5f, 0.5f}, {0, 0}, {400, 40});
    GameObject& fillObject = box(barObject, "Fill", {0.5f, 0.5f}, {0, 0}, {400, 40});
    GameObject& labelObject = scene().createObject("Value", &barObject.transform());
    HealthBar& bar = barObject.addComponent<HealthBar>();
    // The label is assigned here but the fill image is not: the bar has to find that by itself.
    bar.label = &labelObject.addComponent<Text>();
    Image& fill = *fillObject.getComponent<Image>();
    struct Case {
        float current, maximum, shown;
        const char* label;
    };
    // The fraction is held between 0 and 1 while the label and current keep the number given: -20
    // of 100 shows an empty bar labelled "-20". A maximum of 0 gives an empty bar too. Keep an
    // empty case last, because the colour check after the loop depends on it.
    const Case cases[] = {
        {100, 100, 1, "100"}, {50, 100, 0.5f, "50"}, {-20, 100, 0, "-20"},
        {150, 100, 1, "150"}, {10, 0, 0, "10"},
    };
    for (const Case& c : cases) {
        bar.UpdateBar(c.current, c.maximum);
        EXPECT_FLOAT_EQ(fill.fillAmount, c.shown) << c.current << " of " << c.maximum;
        EXPECT_FLOAT_EQ(bar.fraction(), c.shown);
        EXPECT_EQ(bar.current(), c.current);
        EXPECT_EQ(bar.label->text, c.label);
    }
    EXPECT_EQ(fill.fillMethod, FillMethod::Horizontal);
    EXPECT_EQ(fill.color, bar.emptyColor); // the last case: empty
}

} // namespace
} // namespace nf::testing
