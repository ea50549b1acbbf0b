/*
 * Keeps a chosen index within a list of options and, while open, shows the options as temporary
 * objects built from scratch. A click reaches show(), which hangs a full-canvas blocker with one
 * button row per option under the outermost canvas and keeps it in list_, the only record of being
 * open. A row's click goes through setValue() and then hide(), while a click beside the rows only
 * hides. The caption is written again on each late update, so it follows options edited from code.
 */
#include "platform/ui/dropdown.h"

#include "platform/input/screen.h"
#include "platform/reflect/registry.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

#include <algorithm>

namespace nf {
namespace {

// Climbs to the top without stopping at the first canvas, so with nested canvases the outermost
// one wins; null when there is none.
GameObject* rootCanvasObject(GameObject& from) {
    GameObject* root = nullptr;
    for (Transform* at = &from.transform(); at; at = at->parent())
        if (at->gameObject().getComponent<Canvas>())
            root = &at->gameObject();
    return root;
}

RectTransform& addRect(GameObject& object, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot,
                       Vec2 sizeDelta) {
    auto& rt = object.addComponent<RectTransform>();
    rt.anchorMin = anchorMin;
    rt.anchorMax = anchorMax;
    rt.pivot = pivot;
    rt.sizeDelta = sizeDelta;
    return rt;
}

} // namespace

// The empty case is split off because std::clamp needs low <= high, and size - 1 would be -1. With
// 3 options, 7 becomes 2 and -1 becomes 0.
int Dropdown::clampIndex(int index) const {
    return options.empty() ? 0 : std::clamp(index, 0, static_cast<int>(options.size()) - 1);
}

// Compares after clamping: with 3 options and value 2, setValue(9) lands on 2 again and no
// listener runs.
void Dropdown::setValue(int index) {
    const int old = value;
    setValueWithoutNotify(index);
    if (value != old)
        onValueChanged.invoke(value);
}

void Dropdown::setValueWithoutNotify(int index) {
    value = clampIndex(index);
    refreshCaption();
}

void Dropdown::awake() {
    setValueWithoutNotify(value);
}

void Dropdown::lateUpdate() {
    // Options may be replaced from code at any time.
    refreshCaption();
}

// Clamps once more for reading, since options may have shrunk since value was set; value itself
// stays as it is.
void Dropdown::refreshCaption() {
    if (Text* caption = captionText.get())
        caption->setText(options.empty() ? std::string()
                                         : options[static_cast<std::size_t>(clampIndex(value))]);
}

void Dropdown::onPointerClick(const PointerEvent&) {
    if (interactable && !expanded())
        show();
}

// The list hangs under the canvas, not under this object, so it would stay on screen, with buttons
// that call back into this drop-down, if it were not closed here.
void Dropdown::onDisable() {
    hide();
}

void Dropdown::show() {
    GameObject* canvasObject = rootCanvasObject(gameObject());
    const auto* own = getComponent<RectTransform>();
    if (expanded() || !canvasObject || !own || options.empty())
        return;
    const float scale = canvasObject->getComponent<Canvas>()->scaleFactor(Screen::size());
    // The list hangs below the drop-down, or sits above it when there is no room below.
    const UiRect bounds = own->rect();
    // rect() is in screen pixels while the rows are laid out in the canvas's reference units,
    // hence the division by scale.
    const float width = bounds.size.x / scale;
    const float listHeight = itemHeight * static_cast<float>(options.size());
    // For example, at scale 1 with bounds from y 200 to 264 and five rows of 64, 200 - 320 is
    // below 0, so top becomes 264 + 320 = 584 and the rows fill 584 down to 264.
    float top = bounds.min.y / scale;
    if (top - listHeight < 0)
        top = bounds.max().y / scale + listHeight;

    // A transparent blocker over the whole canvas: a click beside the list closes it.
    GameObject& list =
        gameObject().scene().createObject(gameObject().name + " List", &canvasObject->transform());
    addRect(list, Vec2(0), Vec2(1), Vec2(0.5f), Vec2(0));
    list.addComponent<Image>().color = Color(0);
    list.addComponent<Button>().addListener([this] { hide(); });
    list_ = &list;
    for (int i = 0; i < static_cast<int>(options.size()); ++i)
        addItem(list, i, {bounds.min.x / scale, top - itemHeight * static_cast<float>(i)}, width);
}

void Dropdown::addItem(GameObject& list, int index, Vec2 topLeft, float width) {
    Scene& scene = list.scene();
    GameObject& item = scene.createObject(options[static_cast<size_t>(index)], &list.transform());
    // Both anchors at the list's bottom-left corner and a top-left pivot make the local position
    // the row's top-left corner, measured from the canvas corner.
    addRect(item, Vec2(0), Vec2(0), Vec2(0, 1), Vec2(width, itemHeight));
    item.transform().setLocalPosition(Vec3(topLeft, 0));
    item.addComponent<Image>().color = index == value ? chosenColor : listColor;
    item.addComponent<Button>().addListener([this, index] {
        setValue(index);
        hide();
    });

    GameObject& label = scene.createObject("Label", &item.transform());
    // Stretched over the row but 24 units narrower, which leaves 12 free at each side.
    addRect(label, Vec2(0), Vec2(1), Vec2(0.5f), Vec2(-24, 0));
    Text& text = label.addComponent<Text>();
    text.text = options[static_cast<size_t>(index)];
    text.alignment = TextAlignment::Left;
    text.wrap = false;
    if (const Text* style = captionText.get()) {
        text.color = style->color;
        text.fontSize = style->fontSize;
        text.bold = style->bold;
    } else {
        text.fontSize = itemHeight * 0.5f;
    }
}

void Dropdown::hide() {
    // Deactivating first takes the list off the screen at once, whenever the destruction itself
    // takes effect; clearing list_ lets show() open a new one. Does nothing harmful when already
    // closed.
    if (GameObject* list = list_.get()) {
        list->setActive(false);
        list->scene().destroy(*list);
    }
    list_ = nullptr;
}

NF_COMPONENT(Dropdown) {
    t.field("options", &Dropdown::options);
    t.field("value", &Dropdown::value);
    t.field("interactable", &Dropdown::interactable);
    t.field("captionText", &Dropdown::captionText);
    t.field("itemHeight", &Dropdown::itemHeight);
    t.field("listColor", &Dropdown::listColor);
    t.field("chosenColor", &Dropdown::chosenColor);
    t.field("onValueChanged", &Dropdown::onValueChanged);
    t.method("show", &Dropdown::show);
    t.method("hide", &Dropdown::hide);
    t.method("setValue", &Dropdown::setValue);
}

} // namespace nf
