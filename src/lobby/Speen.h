#pragma once
// A decorative spinner: turns its object about its own forward axis by speed x 100 degrees per
// second.
#include "platform/scene/component.h"

class Speen : public nf::Component {
public:
    float speed = 1; // [Units: 100 degrees/s]

    void update() override;
};
