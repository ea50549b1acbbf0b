/*
 * Writes both numbers into the linked text as one string, and leaves the HUD alone when no text is
 * linked.
 */
#include "projectiles/gunBulletsCounterNew.h"

#include "platform/reflect/registry.h"
#include "platform/ui/text.h"
#include "projectiles/bullet_counter_text.h"

void gunBulletsCounterNew::setCounter(int bullets, int saveBullets) {
    if (nf::Text* text = counter.get())
        text->setText(bulletCounterText(bullets, saveBullets));
}

NF_COMPONENT(gunBulletsCounterNew) {
    t.field("counter", &gunBulletsCounterNew::counter);
}
