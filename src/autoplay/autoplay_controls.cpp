/*
 * Turns a Control into the scene object that stands for it, looked up afresh on each call.
 * controlObject resolves the advert's close control and the numbered gun entries itself and leaves
 * the rest to pathOf, whose fixed path is then looked up in engine.scene(). The result is null for
 * Control::None and while there is no advert view or close button. shownAt bypasses the enum and
 * tests a raw path.
 */
#include "autoplay/autoplay_controls.h"

#include "platform/ads/simulated_ad_driver.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_space.h"

#include <string>

namespace autoplay {
namespace {

// The object path of each control that sits at a fixed place in its scene.
const char* pathOf(Control control) {
    switch (control) {
    case Control::TripleCoinsYes:
        return "HUD/DieMenu/X3Offer/Yes";
    case Control::DeathRestart:
        return "HUD/DieMenu/Restart";
    case Control::DeathLobby:
        return "HUD/DieMenu/Lobby";
    case Control::Pause:
        return "HUD/TouchField/PauseButton";
    case Control::PauseLobby:
        return "HUD/PauseMenu/Lobby";
    case Control::EnterCar:
        return "HUD/EnterCarButton";
    case Control::ExitCar:
        return "HUD/CarCanvas/ExitCar";
    case Control::Reload:
        return "HUD/ReloadButton";
    case Control::Jump:
        return "HUD/JumpButton";
    case Control::PickUp:
        return "HUD/PickupButton";
    case Control::LobbyPlay:
        return "Menu/PlayButton";
    case Control::LobbyShop:
        return "Menu/ShopButton";
    case Control::UpgradeTab:
        return "Menu/UpgradeTab";
    case Control::UpgradeButton:
        return "Menu/Panels/UpgradePanel/UpgradeButton";
    case Control::WheelTab:
        return "Menu/WheelTab";
    case Control::SpinButton:
        return "Menu/Panels/WheelPanel/SpinButton";
    case Control::FreeCoins:
        return "Menu/FreeCoinsButton";
    case Control::FreeCoinsWatch:
        return "Menu/FreeCoinsPanel/Watch";
    case Control::FreeCoinsClose:
        return "Menu/FreeCoinsPanel/Close";
    case Control::ShopNoticeClose:
        return "Menu/ShopNoticePanel/Close";
    case Control::ShopBuy:
        return "Shop/ChangeGun";
    case Control::ShopMenu:
        return "Shop/MenuButton";
    // These have no fixed path: controlObject handles the last three before it would call pathOf,
    // and None stands for no object. Naming them instead of writing a default lets a compiler warn
    // when a new Control is not handled here.
    case Control::None:
    case Control::AdvertClose:
    case Control::GunButton:
    case Control::ShopGun:
        break;
    }
    return nullptr;
}

} // namespace

nf::GameObject* controlObject(nf::Engine& engine, Control control, int index) {
    switch (control) {
    case Control::AdvertClose: {
        // The driver is looked up in the persistent scene, not in engine.scene(). Driver, view and
        // close button can each be null, so each is tested before use.
        const auto* driver = engine.persistentScene().findFirst<nf::SimulatedAdDriver>();
        const nf::Button* close =
            driver && driver->view() ? driver->view()->closeButton() : nullptr;
        return close ? &close->gameObject() : nullptr;
    }
    case Control::GunButton: // the HUD's buttons are numbered from 1
        return engine.scene().findPath("HUD/ChangeGun/Gun " + std::to_string(index + 1));
    // The index is used unchanged here: 1 gives "Gun 1", while the HUD case above turns 1 into
    // "Gun 2".
    case Control::ShopGun:
        return engine.scene().findPath("Shop/content/Gun " + std::to_string(index));
    default:
        break;
    }
    const char* path = pathOf(control);
    return path ? engine.scene().findPath(path) : nullptr;
}

bool shownAt(nf::Engine& engine, const char* path) {
    return nf::shownOnScreen(engine.scene().findPath(path));
}

} // namespace autoplay
