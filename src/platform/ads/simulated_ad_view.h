#pragma once
// What the simulated ad service puts on the screen: a full-screen overlay for the ad in view,
// with its close (or skip) control, and the banner strip. Both are canvases above the game's UI,
// under the service's object in the persistent scene. The overlay's backdrop takes every
// pointer, so nothing of the game beneath can be touched while an ad is in view; the banner
// lets pointers through (a click on a simulated banner would lead nowhere).
#include "platform/core/math.h"
#include "platform/scene/object.h"

#include <functional>

namespace nf {

class Button;
class GameObject;
class RectTransform;
class SimulatedAdService;
class Text;

class SimulatedAdView {
public:
    static constexpr int kOverlaySortOrder = 1000; // above every canvas of the game
    static constexpr int kBannerSortOrder = 999;
    static constexpr Vec2 kBannerSize{960, 150}; // [Units: reference px] a 320 x 50 banner x 3

    // Builds the objects under `parent`, hidden; a click on the close control calls `onClose`.
    SimulatedAdView(GameObject& parent, std::function<void()> onClose);

    // Brings the objects up to date with the service: overlay, texts and control, the banner
    // and its place. Null hides everything.
    void show(const SimulatedAdService* service);

    GameObject* overlay() const { return overlay_.get(); }
    Button* closeButton() const { return closeButton_.get(); }
    GameObject* banner() const { return banner_.get(); }
    RectTransform* bannerStrip() const { return bannerStrip_.get(); }

private:
    void showOverlay(const SimulatedAdService& service);
    void showBanner(const SimulatedAdService& service);

    Ref<GameObject> overlay_;
    Ref<Text> title_;
    Ref<Button> closeButton_;
    Ref<Text> closeLabel_;
    Ref<GameObject> banner_;
    Ref<RectTransform> bannerStrip_;
    Ref<Text> bannerLabel_;
};

} // namespace nf
