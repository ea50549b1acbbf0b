#pragma once
// A pick-up item: it spins, and when the player's body touches its trigger volume it is taken.
// A health or shield item is taken only when it refills its bar; a coin item always pays. A
// taken item tops up the spawner's items, leaves a short effect and removes itself.
#include "platform/scene/component.h"

class collectiblesController;
class PlayerBody;

class SimpleCollectibleScript : public nf::Component {
public:
    enum Kind { Shield = 0, Health = 1, Coin = 2 };
    static constexpr float kSpinSpeed = 100;           // [Units: degrees/s] about the world's up
    static constexpr float kEffectLifetimeSeconds = 2; // [Units: s] of the taken effect

    nf::Ref<nf::GameObject> collectEffect; // (editor) spawned where the item is taken
    // Kind: 0 shield, 1 health, 2 coin. Taken from the name's prefix at start ("Shield",
    // "Health", "Coin"); the value set in the scene stays for other names.
    int whatIsIt = Shield;
    nf::Ref<collectiblesController> cc; // the spawner, found by type at start
    nf::Ref<PlayerBody> player;         // the player controller, found by type at start

    void start() override;
    void update() override;
    // Taken when the collider is on a child of the object carrying the player controller.
    void onTriggerEnter(nf::Collider& other) override;
    // Takes the item for the player, as the body's touch does (the pick-up button calls it):
    // false, and it stays, when it is refused (a full bar) or already taken.
    bool take();

private:
    // Applies the item to the player and books it with the spawner; false when it stays.
    bool takeBy(PlayerBody& taker, collectiblesController& spawner);

    // Set when taken: the item goes only at the end of the frame, and a touch, or another press
    // of the pick-up button, may come first.
    bool taken_ = false;
};
