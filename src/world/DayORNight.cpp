/*
 * Fades the scene's lights in steps between two intensities. Entering the trigger starts a
 * repeating call by name, and each call moves the intensity one step, writes it to the lights and
 * hands it to the partner zone, until the bound is met.
 */
#include "world/DayORNight.h"

#include "platform/core/log.h"
#include "platform/reflect/registry.h"
#include "platform/render/light.h"
#include "platform/scene/scene.h"
#include "platform/scene/transform.h"
#include "vehicles/CarUserControl.h"

void DayORNight::start() {
    sofer = day;
    for (nf::Light* light : gameObject().scene().findAll<nf::Light>())
        lights.emplace_back(light);
}

bool DayORNight::startsRun(const nf::Collider& collider) const {
    if (collider.gameObject().name == kPlayerBoxName)
        return true;
    // The collider that touched may sit deep inside a car, so the car is looked for at the root of
    // its hierarchy. Name, component and a player inside are all required.
    const nf::GameObject& root = collider.gameObject().transform().root().gameObject();
    const auto* car = root.getComponent<CarUserControl>();
    if (!root.name.starts_with(kCarPrefix) || !car || !car->inCar)
        return false;
    nf::logDebug("some");
    return true;
}

void DayORNight::onTriggerEnter(nf::Collider& collider) {
    if (!startsRun(collider))
        return;
    invokeRepeating(isDay ? "changeToDay" : "changeToNight", 0, howMuchTimeDialy);
}

void DayORNight::init() {
    cancelInvoke("changeToNight");
    cancelInvoke("changeToDay");
}

void DayORNight::changeToNight() {
    stepTowards(night, -howMuchDown, "changeToNight");
}

void DayORNight::changeToDay() {
    stepTowards(day, howMuchDown, "changeToDay");
}

void DayORNight::stepTowards(float bound, float step, std::string_view run) {
    nf::logDebug("hh");
    // Single precision lands exactly on the bounds: 0.6 - 0.1 three times is 0.3.
    if (sofer == bound) {
        // Day to night goes 0.6, 0.5, 0.4, 0.3 in three calls; the fourth meets the bound and ends
        // the run.
        nf::logDebug("nigmar");
        cancelInvoke(run);
        return;
    }
    sofer += step;
    addCount(sofer);
}

void DayORNight::addCount(float) {
    for (const nf::Ref<nf::Light>& light : lights)
        if (light)
            light->intensity = sofer;
    if (DayORNight* partner = other.get()) {
        // With the intensity copied over, a later run of the partner continues from here rather
        // than from its own old value.
        partner->sofer = sofer;
        partner->init();
    }
}

NF_COMPONENT(DayORNight) {
    t.field("other", &DayORNight::other);
    t.field("isDay", &DayORNight::isDay);
    t.method("init", &DayORNight::init);
    t.method("changeToDay", &DayORNight::changeToDay);
    t.method("changeToNight", &DayORNight::changeToNight);
}
