/*
 * Builds the objects for a full-screen ad and a banner strip once, then copies the service's state
 * into them whenever show() is called. The constructor creates both trees hidden and keeps Refs to
 * the few components that change later. show() decides from the service which of the two is
 * visible, has showOverlay() and showBanner() write the current texts, button state and place, and
 * switches the objects on or off last. The view keeps no ad state of its own.
 */
#include "platform/ads/simulated_ad_view.h"

#include "platform/ads/simulated_ad_service.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

#include <cmath>
#include <string>

namespace nf {
namespace {

const Color kBackdropColor{0.04f, 0.05f, 0.08f, 0.96f};
const Color kControlColor{0.92f, 0.92f, 0.92f, 1};
const Color kControlTextColor{0.08f, 0.08f, 0.1f, 1};
const Color kBannerColor{0.16f, 0.2f, 0.3f, 1};
constexpr Vec2 kCloseSize{280, 100};  // [Units: reference px]
constexpr Vec2 kCloseInset{-40, -40}; // [Units: reference px] from the top-right corner
constexpr Vec2 kTitleSize{1400, 400}; // [Units: reference px]

GameObject& child(GameObject& parent, const char* name) {
    return parent.scene().createObject(name, &parent.transform());
}

// Gives the object a fixed-size rectangle. Anchor and pivot get the same value, so the object's
// own corner or edge meets the matching one of its parent, and the offset is measured from there.
// With {1, 1} and kCloseInset the close button's top-right corner sits 40 px left of and 40 px
// below its parent's.
RectTransform& placeAt(GameObject& object, Vec2 anchor, Vec2 size, Vec2 offset = Vec2(0)) {
    auto& rect = object.addComponent<RectTransform>();
    rect.anchorMin = anchor;
    rect.anchorMax = anchor;
    rect.pivot = anchor;
    rect.sizeDelta = size;
    rect.setAnchoredPosition(offset);
    return rect;
}

Text& label(GameObject& object, float fontSize, Color color) {
    auto& text = object.addComponent<Text>();
    text.fontSize = fontSize;
    text.color = color;
    return text;
}

Canvas& canvas(GameObject& object, int sortOrder) {
    auto& c = object.addComponent<Canvas>();
    c.sortOrder = sortOrder;
    return c;
}

// Anchor and pivot of the banner strip for each place on the screen.
Vec2 anchorOf(BannerPosition position) {
    switch (position) {
    case BannerPosition::TopLeft:
        return {0, 1};
    case BannerPosition::TopCenter:
        return {0.5f, 1};
    case BannerPosition::TopRight:
        return {1, 1};
    case BannerPosition::Center:
        return {0.5f, 0.5f};
    case BannerPosition::BottomLeft:
        return {0, 0};
    case BannerPosition::BottomCenter:
        return {0.5f, 0};
    case BannerPosition::BottomRight:
        return {1, 0};
    }
    // Reached only by a value outside the enumerators; it falls back to the bottom centre.
    return {0.5f, 0};
}

} // namespace

SimulatedAdView::SimulatedAdView(GameObject& parent, std::function<void()> onClose) {
    GameObject& overlay = child(parent, "AdOverlay");
    canvas(overlay, kOverlaySortOrder);
    // No rectangle of its own: the backdrop is stretched over the whole screen.
    child(overlay, "Backdrop").addComponent<Image>().color = kBackdropColor;
    GameObject& title = child(overlay, "Title");
    placeAt(title, {0.5f, 0.5f}, kTitleSize);
    title_ = &label(title, 64, Color(1));
    GameObject& close = child(overlay, "Close");
    placeAt(close, {1, 1}, kCloseSize, kCloseInset);
    auto& face = close.addComponent<Image>();
    face.shape = ImageShape::RoundedRectangle;
    face.color = kControlColor;
    auto& button = close.addComponent<Button>();
    // The callback is moved into the listener, so onClose must not be used after this line.
    button.addListener(std::move(onClose));
    closeButton_ = &button;
    closeLabel_ = &label(child(close, "Label"), 40, kControlTextColor);
    overlay_ = &overlay;

    GameObject& banner = child(parent, "AdBanner");
    canvas(banner, kBannerSortOrder);
    GameObject& strip = child(banner, "Strip");
    // The place here is only a starting value. showBanner() sets the real one before the banner is
    // first activated.
    bannerStrip_ = &placeAt(strip, anchorOf(BannerPosition::BottomCenter), kBannerSize);
    auto& stripFace = strip.addComponent<Image>();
    stripFace.color = kBannerColor;
    stripFace.raycastTarget = false;
    bannerLabel_ = &label(child(strip, "Label"), 40, Color(1));
    banner_ = &banner;

    // Hidden once both trees are complete; show() does the first activation.
    overlay.setActive(false);
    banner.setActive(false);
}

// Safe to call repeatedly with the same state. With a null service both flags are false, so the
// pointer is not dereferenced and whatever was active is hidden.
void SimulatedAdView::show(const SimulatedAdService* service) {
    const bool overlayShown = service && service->showing();
    const bool bannerShown = service && service->bannerVisible();
    // Contents are written before activation, so an object does not appear with the texts of the
    // previous ad.
    if (overlayShown)
        showOverlay(*service);
    if (bannerShown)
        showBanner(*service);
    // setActive() is called only when the state differs, and a Ref that gives null is skipped.
    if (GameObject* o = overlay_.get(); o && o->activeSelf() != overlayShown)
        o->setActive(overlayShown);
    if (GameObject* b = banner_.get(); b && b->activeSelf() != bannerShown)
        b->setActive(bannerShown);
}

void SimulatedAdView::showOverlay(const SimulatedAdService& service) {
    const bool rewarded = service.showingKind() == AdKind::Rewarded;
    if (Text* title = title_.get())
        title->setText("Advertisement\n" + service.showingPlacement() +
                       (rewarded ? "\nWatch to the end for the reward" : ""));
    // Rounded up so that the countdown reaches 0 only when no time is left: 4.2 s shows 5 and 0.3
    // s still shows 1.
    const int secondsLeft = static_cast<int>(std::ceil(service.secondsLeft()));
    std::string control = "Close";
    if (secondsLeft > 0)
        control = rewarded ? "Skip (" + std::to_string(secondsLeft) + ")"
                           : "Close in " + std::to_string(secondsLeft);
    if (Text* text = closeLabel_.get())
        text->setText(control);
    // Taken from canClose() and not from the countdown text, so the rule for when an ad may be
    // closed stays in the service.
    if (Button* button = closeButton_.get())
        button->interactable = service.canClose();
}

void SimulatedAdView::showBanner(const SimulatedAdService& service) {
    if (RectTransform* strip = bannerStrip_.get()) {
        // Only anchors and pivot change; size and zero offset stay as the constructor set them.
        // TopLeft, for example, puts {0, 1} in all three, which holds the strip flush in that
        // corner.
        const Vec2 anchor = anchorOf(service.bannerPosition());
        strip->anchorMin = anchor;
        strip->anchorMax = anchor;
        strip->pivot = anchor;
    }
    if (Text* text = bannerLabel_.get())
        text->setText("Ad: " + service.bannerPlacement());
}

} // namespace nf
