/*
 * Shows the saved money and compares save generations to tell when the label is out of date;
 * start() and update() share showSavedMoney() for the reading.
 */
#include "player/hud/textByMoney.h"

#include "persistence/save_system.h"
#include "platform/core/log.h"
#include "platform/reflect/registry.h"

#include <string>

std::optional<std::int32_t> textByMoney::showSavedMoney() {
    // Noted even when there is no record, so a missing record is looked for again only once the
    // generation changes, not on every frame.
    shownGeneration_ = saveSystem::generation();
    const auto record = saveSystem::loadPlayer();
    if (!record)
        return std::nullopt;
    if (moneyTextCount)
        moneyTextCount->setText(std::to_string(record->money));
    return record->money;
}

void textByMoney::start() {
    if (const auto money = showSavedMoney())
        nf::logDebug(std::to_string(*money));
}

void textByMoney::update() {
    if (saveSystem::generation() != shownGeneration_)
        showSavedMoney();
}

NF_COMPONENT(textByMoney) {
    t.field("moneyTextCount", &textByMoney::moneyTextCount);
}
