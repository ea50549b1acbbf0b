#pragma once
// The per-shot animators' common part (the Uzi's bolt, the pistol's and machine gun's slide):
// each shot arms a quick stroke of the part back along the gun and forward home again, with a
// sound at each phase. They report to nobody.
#include "platform/audio/audio_source.h"
#include "platform/reflect/registry.h"
#include "platform/scene/component.h"
#include "weapons/PartStroke.h"

class partSlider : public nf::Component {
public:
    nf::Ref<nf::GameObject> part;          // (editor) the bolt or slide
    nf::Ref<nf::AudioSource> backSound;    // (editor) the part going back
    nf::Ref<nf::AudioSource> forwardSound; // (editor) the part going home
    nf::Vec3 inPlace{0};                   // rest position of the part, relative to the gun
    nf::Vec3 outPlace{0};                  // back limit: only its Z counts
    bool needToSlide = false;              // the stroke is running
    float speed = 8;                       // [Units: m/s]

    partSlider();
    // Stops the sounds.
    void start() override;
    void update() override;

protected:
    // Starts the stroke; a second one restarts it backward from where the part is.
    void arm();
    PartStroke stroke;
};

// Registers a slider's editor fields under its own gun's names (part, back and forward sounds).
template <class T>
void describeSlider(nf::TypeBuilder<T>& t, const char* name, const char* back, const char* fwd) {
    t.field(name, &partSlider::part);
    t.field(back, &partSlider::backSound);
    t.field(fwd, &partSlider::forwardSound);
    t.field("speed", &partSlider::speed);
}
