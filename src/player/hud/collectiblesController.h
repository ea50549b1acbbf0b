#pragma once
// Scatters health, shield and coin pick-ups over the map: five of each when it starts, and a
// top-up of every kind below its limit each time an item is taken. Items are copies of three
// inactive templates, dropped at a random place of the placement area onto the ground.
#include "platform/scene/component.h"

class collectiblesController : public nf::Component {
public:
    static constexpr int kItemsAtStart = 5; // of each kind
    static constexpr int kMostHealth = 5;   // health items in the world at once
    static constexpr int kMostShield = 5;
    static constexpr int kMostCoins = 8;
    // [Units: m] the placement area of the game world's map, both ends included.
    static constexpr float kAreaMinX = -131.57f;
    static constexpr float kAreaMaxX = 100;
    static constexpr float kAreaMinZ = -313.7f;
    static constexpr float kAreaMaxZ = -168;
    static constexpr float kDropHeight = 40; // [Units: m] where the ground ray starts
    static constexpr float kAboveGround = 1; // [Units: m] item height over the ground

    // (editor) Inactive templates of the three kinds; their names start with "Health",
    // "Shield" and "Coin" (the items tell their kind from it).
    nf::Ref<nf::GameObject> health;
    nf::Ref<nf::GameObject> shield;
    nf::Ref<nf::GameObject> coins;
    int healthInGame = 0; // items of each kind now in the world
    int shieldInGame = 0;
    int coinsInGame = 0;

    // Hides the templates and places kItemsAtStart items of each kind.
    void start() override;

    // Places one more item of each kind that is below its limit: health, then shield, then coins.
    void addCollectibles();

private:
    void topUp(int& inGame, int most, const nf::GameObject* item);
    void place(const nf::GameObject& item);
};
