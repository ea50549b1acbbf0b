/*
 * Loads the record anew in each update(), so a changed amount shows on the next frame without any
 * signal from the code that saved it.
 */
#include "player/textByMoney.h"

#include "persistence/save_system.h"
#include "platform/core/log.h"
#include "platform/reflect/registry.h"

#include <string>

void textByMoney::start() {
    if (auto record = saveSystem::loadPlayer())
        nf::logDebug(std::to_string(record->money));
}

void textByMoney::update() {
    auto record = saveSystem::loadPlayer();
    if (record && moneyTextCount)
        moneyTextCount->setText(std::to_string(record->money));
}

NF_COMPONENT(textByMoney) {
    t.field("moneyTextCount", &textByMoney::moneyTextCount);
}
