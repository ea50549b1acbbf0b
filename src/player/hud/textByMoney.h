#pragma once
// The gun shop's money label: the save record's money. The record is read again only after a save
// (the shop saves when a gun is bought), not every frame; with no save record the label keeps its
// text and "save file not found!" is said once, at start.
#include "platform/scene/component.h"
#include "platform/ui/text.h"

#include <cstdint>
#include <optional>

class textByMoney : public nf::Component {
public:
    nf::Ref<nf::Text> moneyTextCount; // shows the save record's money

    // Writes the save record's money as a debug line.
    void start() override;
    void update() override;

private:
    // Reads the record and shows its money; none without a record.
    std::optional<std::int32_t> showSavedMoney();

    std::uint64_t shownGeneration_ = 0; // saveSystem::generation() when the record was last read
};
