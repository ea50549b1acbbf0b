#pragma once
// The rocket launcher. It does not fire through the base: a press launches a copy of its rocket
// template at once, the launcher then shows empty for its reload time (4.0 s less 0.3 s per
// upgrade level) and fires again at once if the button is still held. Its counter reads 1 / 1.
#include "weapons/gunAbstruct.h"

class RPG7 : public gunAbstruct {
public:
    nf::Ref<nf::GameObject> shotRocket;      // (editor) template of the flying rocket
    nf::Ref<nf::GameObject> animationRocket; // (editor) the rocket shown on the launcher

    void start() override;
    void update() override;
    // Launches a rocket and starts the reload.
    void shot();
    void Load() override {}
    void MoveBolt() override {}
};
