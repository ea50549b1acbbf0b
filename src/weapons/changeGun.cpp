/*
 * Ties a row of buttons to the gun objects by index. start() binds the clicks, reads the saved
 * flags once to decide which buttons show, then goes through the same selection method that a
 * click uses. That method keeps one gun object and one highlight active at a time.
 */
#include "weapons/changeGun.h"

#include "persistence/save_system.h"
#include "platform/reflect/registry.h"
#include "platform/scene/transform.h"
#include "platform/ui/button.h"
#include "weapons/gunAbstruct.h"

#include <algorithm>

// Flags missing past the end of the list count as not owned: flags {0, 0, 1} with a gunCount of 4
// give {0, 2}.
std::vector<int> changeGun::ownedGuns(const std::vector<int>* flags, int gunCount) {
    std::vector<int> owned;
    for (int i = 0; i < gunCount; ++i)
        if (i == 0 ||
            (flags && i < static_cast<int>(flags->size()) && (*flags)[static_cast<size_t>(i)] == 1))
            owned.push_back(i);
    return owned;
}

void changeGun::start() {
    const int buttons = transform().childCount();
    // The index is captured by value, so each listener keeps its own button's number.
    for (int i = 0; i < buttons; ++i)
        if (auto* button = transform().child(i)->gameObject().getComponent<nf::Button>())
            button->addListener([this, i] { chagneGunButtons(i); });
    const std::optional<PlayerDATA> record = saveSystem::loadPlayer();
    // Borrowed from record, which has to stay in scope while flags is read.
    const std::vector<int>* flags = record && record->gunsIHave ? record->gunsIHave.get() : nullptr;
    const std::vector<int> owned = ownedGuns(flags, buttons);
    for (int i = 0; i < buttons; ++i)
        transform().child(i)->gameObject().setActive(std::find(owned.begin(), owned.end(), i) !=
                                                     owned.end());
    chagneGunButtons(0);
}

// A bad index returns before anything is hidden, so the current gun stays on show.
void changeGun::chagneGunButtons(int indx) {
    if (indx < 0 || indx >= static_cast<int>(guns.size()) || !guns[static_cast<size_t>(indx)])
        return;
    for (const nf::Ref<nf::GameObject>& gun : guns)
        if (gun)
            gun->setActive(false);
    const int buttons = transform().childCount();
    for (int i = 0; i < buttons; ++i) {
        nf::Transform& button = *transform().child(i);
        if (button.childCount() > 0)
            button.child(0)->gameObject().setActive(i == indx);
    }
    nf::GameObject& shown = *guns[static_cast<size_t>(indx)];
    shown.setActive(true);
    // The guns write to the same counter text, so it must be rewritten from the newly shown gun's
    // counts.
    if (gunAbstruct* gun = shown.getComponent<gunAbstruct>())
        gun->restartGunCounter();
    gunShowingNow = indx;
}

NF_COMPONENT(changeGun) {
    t.field("guns", &changeGun::guns);
    t.method("chagneGunButtons", &changeGun::chagneGunButtons);
}
