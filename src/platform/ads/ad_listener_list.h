#pragma once
// The listeners of an ad service and the callbacks waiting for them. A service queues an event
// when something happens and hands the queue over from its frame tick, so no callback runs
// inside the call that caused it.
#include "platform/ads/ad_service.h"

#include <string>
#include <vector>

namespace nf {

struct AdEvent {
    enum class Kind { Ready, Error, Started, Finished };
    Kind kind = Kind::Error;
    std::string text;                       // the placement, or the error message for Error
    ShowResult result = ShowResult::Failed; // Finished only
};

class AdListenerList {
public:
    void add(AdListener& listener);
    void remove(AdListener& listener);
    int size() const { return static_cast<int>(listeners_.size()); }
    bool contains(const AdListener& listener) const;

    void queue(AdEvent event) { pending_.push_back(std::move(event)); }
    // Hands every event queued so far to every listener, in order. Events queued by the
    // callbacks wait for the next delivery; a listener removed by a callback gets nothing more.
    void deliverPending();
    // Hands one event to every listener now.
    void deliver(const AdEvent& event);

private:
    std::vector<AdListener*> listeners_;
    std::vector<AdEvent> pending_;
};

} // namespace nf
