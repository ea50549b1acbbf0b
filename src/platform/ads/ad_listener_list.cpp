/*
 * Keeps non-owning pointers to listeners, each at most once and in the order added, beside a queue
 * of events. Delivery takes the whole queue, then offers each event to the listeners in turn.
 */
#include "platform/ads/ad_listener_list.h"

#include <algorithm>

namespace nf {

void AdListenerList::add(AdListener& listener) {
    if (!contains(listener))
        listeners_.push_back(&listener);
}

void AdListenerList::remove(AdListener& listener) {
    std::erase(listeners_, &listener);
}

bool AdListenerList::contains(const AdListener& listener) const {
    return std::find(listeners_.begin(), listeners_.end(), &listener) != listeners_.end();
}

void AdListenerList::deliverPending() {
    // Swapping empties the queue before the first callback runs, so an event queued by a callback
    // cannot disturb this loop.
    std::vector<AdEvent> events;
    events.swap(pending_);
    for (const AdEvent& event : events)
        deliver(event);
}

void AdListenerList::deliver(const AdEvent& event) {
    // A callback may add or remove listeners: walk a copy, and skip those removed meanwhile.
    const std::vector<AdListener*> snapshot = listeners_;
    for (AdListener* listener : snapshot) {
        // A listener added during the walk is not in the copy, so it first hears the next event.
        if (!contains(*listener))
            continue;
        switch (event.kind) {
        case AdEvent::Kind::Ready:
            listener->adReady(event.text);
            break;
        case AdEvent::Kind::Error:
            listener->adError(event.text);
            break;
        case AdEvent::Kind::Started:
            listener->adStarted(event.text);
            break;
        case AdEvent::Kind::Finished:
            listener->adFinished(event.text, event.result);
            break;
        }
    }
}

} // namespace nf
