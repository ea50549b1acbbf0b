#pragma once
// What a player can see of the screens between games: which scene is up, the lobby's gun stand
// and wheel, and the gun shop's guns, prices and money. Copies of values: reading them changes
// nothing.
#include <optional>
#include <vector>

namespace nf {
class Scene;
}

enum class Screen { Lobby, GameWorld, Shop, Other };

// The screen that scene `scene` is, by its build index.
Screen screenOf(const nf::Scene& scene);

struct LobbyView {
    bool wheelSpinning = false;
    int gunOnStand = 0; // the gun index the stand shows; 0 without a stand

    static LobbyView of(const nf::Scene& scene);
    // Whether a save record is on disk (the gun shop opens only then).
    static bool saveRecordExists();
};

struct ShopView {
    // The player's guns are shown: owned, prices and money below hold them.
    bool open = false;
    std::vector<bool> owned; // by gun index
    std::vector<int> prices; // [Units: gun-shop money] purchase price by gun index
    int money = 0;           // [Units: gun-shop money]
    std::optional<int> gunOnStand;

    static ShopView of(const nf::Scene& scene);
};
