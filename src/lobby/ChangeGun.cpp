/*
 * Keeps a single display model active and turning, while the stand's angle lives in the component
 * and so outlasts a change of model. A caller sets the index first and then calls changeGun, which
 * applies the stored angle; each update turns the model and stores the angle again.
 */
#include "lobby/ChangeGun.h"

#include "platform/reflect/registry.h"

nf::GameObject* ChangeGun::shownModel() const {
    if (numOfGun < 0 || numOfGun >= static_cast<int>(gunsArray.size()))
        return nullptr;
    return gunsArray[static_cast<size_t>(numOfGun)].get();
}

void ChangeGun::start() {
    changeGun();
}

void ChangeGun::changeGun() {
    // Hiding all of them first means nobody has to remember the previous gun; an index outside the
    // list leaves the stand empty.
    for (const auto& model : gunsArray)
        if (model)
            model->setActive(false);
    if (nf::GameObject* model = shownModel()) {
        model->setActive(true);
        model->transform().setLocalRotation(SAVErotation);
    }
}

void ChangeGun::update() {
    nf::GameObject* model = shownModel();
    if (!model)
        return;
    nf::Transform& turned = model->transform();
    turned.setLocalRotation(turned.localRotation() * nf::angleAxis(kTurnPerFrame, nf::kUp));
    SAVErotation = turned.localRotation();
}

NF_COMPONENT(ChangeGun) {
    t.field("gunsArray", &ChangeGun::gunsArray);
    t.field("numOfGun", &ChangeGun::numOfGun);
    t.field("SAVErotation", &ChangeGun::SAVErotation);
    t.method("changeGun", &ChangeGun::changeGun);
}
