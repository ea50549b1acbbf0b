#pragma once
// A drop-down list: its caption shows the chosen option; a click opens the list of options on
// top of its canvas, and a click on an option chooses it (a click beside the list closes it).
// A change of choice runs the calls bound in the scene file ("onValueChanged", each given the
// option's index) and the listeners added from code.
#include "platform/core/math.h"
#include "platform/scene/component.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_call.h"

#include <string>
#include <vector>

namespace nf {

class Dropdown : public Component {
public:
    std::vector<std::string> options;
    // The chosen option's index at start. Change it with setValue so that listeners hear of it.
    int value = 0;
    bool interactable = true;
    Ref<Text> captionText; // shows options[value]; also the style of the list's texts
    float itemHeight = 64; // [Units: reference px] [Limit: > 0] one option row of the list
    Color listColor{0.12f, 0.12f, 0.14f, 0.96f};
    Color chosenColor{0.2f, 0.35f, 0.6f, 1};
    UiEvent<int> onValueChanged;

    // Clamps to the options; a change runs onValueChanged.
    void setValue(int index);
    void setValueWithoutNotify(int index);

    // Opens and closes the list.
    void show();
    void hide();
    bool expanded() const { return static_cast<bool>(list_); }

    void awake() override;
    void lateUpdate() override;
    void onPointerClick(const PointerEvent& event) override;
    void onDisable() override;

private:
    int clampIndex(int index) const;
    void refreshCaption();
    void addItem(GameObject& list, int index, Vec2 topLeft, float width);

    Ref<GameObject> list_;
};

} // namespace nf
