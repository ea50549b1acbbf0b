#pragma once
// One of a pair of trigger zones that turn the day into night and back: when the player (or a
// car with the player inside) enters the zone, every light of the scene steps towards the
// zone's intensity, by howMuchDown every howMuchTimeDialy, and the partner zone's run stops so
// the two never step against each other.
#include "platform/physics/collider.h"
#include "platform/scene/component.h"

#include <string_view>
#include <vector>

namespace nf {
class Light;
}

class DayORNight : public nf::Component {
public:
    // The player's trigger box: its contact starts a run.
    static constexpr const char* kPlayerBoxName = "thePlayerBox";
    // Cars are the roots whose names begin with this.
    static constexpr const char* kCarPrefix = "Car";

    nf::Ref<DayORNight> other;              // (editor) the partner zone
    bool isDay = false;                     // (editor) this zone brings the day back
    std::vector<nf::Ref<nf::Light>> lights; // every active light of the scene at start
    float day = 0.6f;                       // day intensity
    float night = 0.3f;                     // night intensity
    float sofer = 0.6f;                     // the current intensity, shared with the partner
    float howMuchDown = 0.1f;               // intensity change per step
    float howMuchTimeDialy = 0.2f;          // [Units: s] between steps

    // Day intensity; takes the scene's active lights.
    void start() override;
    // The player's box, or an occupied car, starts this zone's run at once.
    void onTriggerEnter(nf::Collider& other) override;

    // Stops this zone's pending run.
    void init();
    // One step of a run (called by name, repeating): to the bound, then the run stops.
    void changeToDay();
    void changeToNight();

private:
    // One step of `step` towards `bound`; at the bound the run by name `run` stops instead.
    void stepTowards(float bound, float step, std::string_view run);
    void addCount(float count);
    bool startsRun(const nf::Collider& collider) const;
};
