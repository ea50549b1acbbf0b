#pragma once
// A web that a test scripts: every GET the game starts waits, recorded with its address and time
// limit, until the test answers it, as the network would from outside the frame.
#include "platform/web/web_transport.h"

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace nf::test {

class ScriptedWebTransport : public WebTransport {
public:
    struct Request {
        std::string url;
        float timeoutSeconds = 0;
        Finished finished; // empty once answered
    };
    std::vector<Request> requests; // in the order the game started them

    void get(const std::string& url, float timeoutSeconds, Finished finished) override {
        requests.push_back({url, timeoutSeconds, std::move(finished)});
    }
    // Ends request `index`: "" when the page answered, otherwise why not. The game hears of it
    // at the next frame's hand-off.
    void answer(std::size_t index, const std::string& error = "") {
        if (Finished finished = std::exchange(requests.at(index).finished, nullptr))
            finished(error);
    }
};

// A scripted web in place of libcurl's in the running engine; it goes with that engine.
class InstalledScriptedWebTransport {
public:
    InstalledScriptedWebTransport() {
        auto owned = std::make_unique<ScriptedWebTransport>();
        transport_ = owned.get();
        setWebTransport(std::move(owned));
    }

    ScriptedWebTransport& operator*() const { return *transport_; }
    ScriptedWebTransport* operator->() const { return transport_; }

private:
    ScriptedWebTransport* transport_;
};

} // namespace nf::test
