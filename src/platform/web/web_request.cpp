#include "platform/web/web_request.h"

#include "platform/core/context.h"
#include "platform/scene/hand_offs.h"
#include "platform/web/web_transport.h"

#include <atomic>
#include <vector>

namespace nf {

struct WebRequest::Transfer {
    std::atomic<bool> finished{false};
    std::string error; // written by the transport before `finished`, read after it
};

// The requests of one engine still waiting for their hand-off; with the first request it adds
// its step at the services hand-off of the same context, and hands each finished transfer over.
// The hand-off steps go with their context, so it never removes its own.
class WebHandOff {
public:
    void add(const std::shared_ptr<WebRequest>& request) {
        if (!added_) {
            added_ = true;
            context().get<HandOffs>().add(HandOffPoint::Services, this,
                                          [this](float) { deliver(); });
        }
        pending_.push_back(request);
    }

private:
    void deliver() {
        std::erase_if(pending_, [](const std::weak_ptr<WebRequest>& weak) {
            const auto request = weak.lock();
            if (!request)
                return true;
            if (!request->transfer_->finished.load(std::memory_order_acquire))
                return false;
            request->error_ = request->transfer_->error;
            request->delivered_ = true;
            return true;
        });
    }

    bool added_ = false;
    std::vector<std::weak_ptr<WebRequest>> pending_;
};

std::shared_ptr<WebRequest> WebRequest::get(const std::string& url, float timeoutSeconds) {
    auto request = std::make_shared<WebRequest>();
    request->transfer_ = std::make_shared<Transfer>();
    // The transport holds only the transfer, so a request dropped early never waits for it.
    webTransport().get(url, timeoutSeconds, [transfer = request->transfer_](std::string error) {
        transfer->error = std::move(error);
        transfer->finished.store(true, std::memory_order_release);
    });
    context().get<WebHandOff>().add(request);
    return request;
}

WaitUntil WebRequest::completion() const {
    return WaitUntil{[this] { return delivered_; }};
}

} // namespace nf
