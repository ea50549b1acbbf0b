#pragma once
// What the bot reads of the game world each frame, through the game's read-only views: the
// player, the gun in hand, the enemies (with a census of those that began dying since the last
// look, for the kill tally), the pick-ups and the cars. Nothing is called and nothing is written.
#include "autoplay/autoplay_decision.h"
#include "autoplay/autoplay_tally.h"
#include "enemies/enemy_kinds.h"
#include "enemies/enemy_view.h"

#include <optional>
#include <vector>

namespace nf {
class Scene;
}
struct CarView;
struct GunInHandView;
struct PlayerView;

namespace autoplay {

class WorldView {
public:
    // Fills the world's part of `s` from `scene` (scene 1), `seconds` [Units: s] after the last
    // call. `kills` weighs the choice of the enemy to hunt towards the kinds killed least.
    // Returns the enemies that began dying since the last call, by kind.
    PerEnemyKind<int> look(const nf::Scene& scene, const PerEnemyKind<int>& kills, float seconds,
                           Situation& s);

    // Where the player's body (or the driven car) is: for the bot's progress watch.
    nf::Vec3 bodyPosition() const { return body_; }
    // [Units: degrees] the view's heading about the world's up, 0 along +z, positive to the right.
    float viewYaw() const { return viewYaw_; }
    // Guns owned (the player's flags), or -1 when the world shows none.
    int gunsOwned() const { return gunsOwned_; }
    // The owned gun indices.
    const std::vector<int>& ownedGuns() const { return owned_; }
    // Forgets the enemies seen (a new scene).
    void clear();

private:
    // Where the view looks from: the first-person camera on foot, the car's bonnet while driving.
    struct Eye {
        nf::Vec3 position;
        nf::Vec3 forward;
    };

    // Takes the enemies now in the scene; returns those that began dying since the last look.
    PerEnemyKind<int> track(std::vector<EnemyView> enemies);
    void readPlayer(const PlayerView& player, const std::optional<GunInHandView>& gun,
                    Situation& s);
    Eye placeView(const PlayerView& player, const std::optional<GunInHandView>& gun,
                  const std::vector<CarView>& cars, Situation& s);
    bool edgeAhead(nf::Vec3 forward, bool inCar) const;
    // Keeps the hunted enemy for a while, then takes the nearest, weighed by its kind's kills.
    void hunt(const PerEnemyKind<int>& kills, float seconds);
    // The nearest enemy in the line of sight within `range` [Units: m] (of the few nearest).
    const EnemyView* inSight(const Eye& eye, float range) const;
    void aim(const Eye& eye, const std::optional<GunInHandView>& gun, Situation& s) const;
    void seekPickUp(const nf::Scene& scene, const Eye& eye, Situation& s) const;
    void seekCar(const std::vector<CarView>& cars, const Eye& eye, Situation& s) const;

    std::vector<EnemyView> seen_;
    nf::Ref<const nf::Component> hunted_;
    float sinceHunt_ = 0; // [Units: s] since the hunted enemy was chosen
    nf::Vec3 body_{0};
    float viewYaw_ = 0;
    int gunsOwned_ = -1;
    std::vector<int> owned_;
};

// The turn [Units: degrees] (right, down) that points a view at `from` looking along `forward`
// to `target`; the right turn is in (-180, 180].
nf::Vec2 turnTowards(nf::Vec3 from, nf::Vec3 forward, nf::Vec3 target);

} // namespace autoplay
