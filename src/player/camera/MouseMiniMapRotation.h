#pragma once
// Turns its own object (a part of the minimap) about its roll axis with the player's look
// direction, so that the map turns with the view: roll = 90 - the camera rig's local yaw, in
// degrees, every frame. Pitch and yaw stay as they are.
#include "platform/scene/component.h"

class MouseMiniMapRotation : public nf::Component {
public:
    nf::Ref<nf::GameObject> cameraRotation; // the camera rig that the look area turns

    void update() override;
};
