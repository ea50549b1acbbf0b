#include "player/hud/CounterCanvas.h"

#include "platform/core/saturating.h"
#include "platform/reflect/registry.h"

#include <charconv>
#include <string>

namespace {

// Only this class writes the counters, always as decimal integers, so a text that does not
// parse can only be one the scene left there before start: it counts as 0.
int parsed(const std::string& text) {
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

void addTo(nf::Text* counter, int amount) {
    if (counter)
        counter->setText(std::to_string(nf::addSaturated(parsed(counter->text), amount)));
}

} // namespace

void CounterCanvas::start() {
    if (coinsCounter)
        coinsCounter->setText("0");
    if (skullCounter)
        skullCounter->setText("0");
}

void CounterCanvas::upCoinsCounter(int num) {
    addTo(coinsCounter.get(), num);
}

void CounterCanvas::upSkullCounter() {
    addTo(skullCounter.get(), 1);
}

int CounterCanvas::returnNumOfKills() const {
    return skullCounter ? parsed(skullCounter->text) : 0;
}

NF_COMPONENT(CounterCanvas) {
    t.field("coinsCounter", &CounterCanvas::coinsCounter);
    t.field("skullCounter", &CounterCanvas::skullCounter);
}
