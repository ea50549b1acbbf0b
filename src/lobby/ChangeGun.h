#pragma once
// The display stand: shows the model of the selected gun and turns it 0.7 degrees about its own
// vertical axis every frame (per frame, not per second). The next model shown takes over the
// angle reached, so switching guns keeps the stand's turn.
#include "platform/core/math.h"
#include "platform/scene/component.h"

#include <vector>

class ChangeGun : public nf::Component {
public:
    static constexpr float kTurnPerFrame = 0.7f; // [Units: degrees] per frame tick

    std::vector<nf::Ref<nf::GameObject>> gunsArray; // the display models by gun index
    int numOfGun = 0;                               // the selected gun index [Limit: 0 to 6]
    nf::Quat SAVErotation = nf::kIdentityRotation;  // the shown model's current rotation

    // Hides every model and shows gunsArray[numOfGun] at SAVErotation.
    void changeGun();

    void start() override;
    void update() override;

private:
    nf::GameObject* shownModel() const;
};
