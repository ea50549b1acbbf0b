#pragma once
// Decoration: keeps its object turned towards the player's body, with its pitch and yaw turned
// half round (a sign or a figure modelled facing backwards).
#include "platform/scene/component.h"

namespace nf {
class GameObject;
}

class test : public nf::Component {
public:
    nf::Ref<nf::GameObject> c; // the player's body, found at start

    void start() override;
    void update() override;
};
