#pragma once
// The camera rig that the look area turns: drags turn its yaw and pitch, the pitch kept within
// kPitchLimit either way. The player's body copies the rig's pitch and yaw every frame. The rig
// is expected to start unrotated.
#include "platform/core/math.h"
#include "platform/scene/component.h"

class TouchFieldController : public nf::Component {
public:
    // [Units: degrees per screen px per second] turn for a drag held one second.
    static constexpr float kTurnRate = 9;
    // [Units: degrees] the pitch stays within [-kPitchLimit, kPitchLimit].
    static constexpr float kPitchLimit = 60;

    // The rig's pitch, yaw and roll in degrees in the first three values; taken at start from
    // the four values of its local orientation (x, y, z, w), so an unrotated rig starts at 0.
    // The yaw is not wrapped.
    nf::Vec4 camRotation{0, 0, 0, 1};

    // Turns the rig by a drag of (x, y) over this frame: a drag to the right turns right, an
    // upward drag looks up.
    void moveCamera(float x, float y);

    void start() override;
};
