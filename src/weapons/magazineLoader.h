#pragma once
// The reload animators' common part: load() arms the stroke of the gun's magazine (or pump), the
// frame ticks move it out and home, and when it is home the gun base on the same object gets a
// full magazine (canStartShot). The five loaders differ in their part, axis, positions, speed
// and what happens when the part is home; each registers the field names of its own gun.
#include "platform/audio/audio_source.h"
#include "platform/reflect/registry.h"
#include "platform/scene/component.h"
#include "weapons/PartStroke.h"

class gunAbstruct;

class magazineLoader : public nf::Component {
public:
    nf::Ref<nf::GameObject> mag;     // (editor) the moved part, a child of the gun
    nf::Ref<nf::AudioSource> magOut; // (editor) the part going out
    nf::Ref<nf::AudioSource> magIn;  // (editor) the part going home
    nf::Vec3 inPlace{0};             // rest position of the part, relative to the gun
    nf::Vec3 outPlace{0};            // out limit: only its Y (or Z for the pump) counts
    bool needToLoad = false;         // the reload is running
    float speed = 1;                 // [Units: m/s]

    // Stops the sounds.
    void start() override;
    void update() override;
    // Starts the reload; a second call restarts it from wherever the part is.
    virtual void load();

protected:
    PartStroke stroke;

    // After each move of the part, which went out (or home) on this tick; the machine gun turns
    // its magazine here.
    virtual void afterMove(nf::Transform&, bool /*wentOut*/) {}
    // The part is home this tick: by default the reload ends here.
    virtual void home();
    // Ends the reload: full magazine on the gun base of this object.
    void finish();
};

// Registers a loader's editor fields under its own gun's names (part, out sound, in sound).
template <class T>
void describeLoader(nf::TypeBuilder<T>& t, const char* part, const char* out, const char* in) {
    t.field(part, &magazineLoader::mag);
    t.field(out, &magazineLoader::magOut);
    t.field(in, &magazineLoader::magIn);
    t.field("speed", &magazineLoader::speed);
    t.field("needToLoad", &magazineLoader::needToLoad);
    t.method("load", &magazineLoader::load);
}
