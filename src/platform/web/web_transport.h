#pragma once
// What carries a web request out (see web_request.h). The engine's transport is libcurl's, each
// transfer on a worker thread of its own, until another is installed: a test installs one it
// scripts, since the web lies outside the game.
#include <functional>
#include <memory>
#include <string>

namespace nf {

class WebTransport {
public:
    // Told once, from any thread, how the transfer ended: "" when it completed with an HTTP
    // status below 400, otherwise why not ("Couldn't connect to server", "HTTP 404").
    using Finished = std::function<void(std::string error)>;

    virtual ~WebTransport() = default;
    // Starts a GET of `url` that gives up after `timeoutSeconds` [Limit: > 0] of real time, and
    // returns before it ends.
    virtual void get(const std::string& url, float timeoutSeconds, Finished finished) = 0;
};

// The running engine's transport.
WebTransport& webTransport();
// Installs the running engine's transport; null goes back to libcurl's.
void setWebTransport(std::unique_ptr<WebTransport> transport);

} // namespace nf
