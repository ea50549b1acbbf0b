#pragma once
// A web request (HTTP GET) that never blocks the frame: the engine's transport (libcurl's on a
// worker thread, see web_transport.h) carries it out, and its result is handed to the main thread
// at the engine's services hand-off (Engine::frame), so `done()` turns true between two frames,
// never in the middle of one. A waiting task awaits it:
//   auto request = nf::WebRequest::get(url, 5);
//   co_await request->completion();
//   if (request->error().empty()) { ... }
#include "platform/time/task.h"

#include <memory>
#include <string>

namespace nf {

class WebRequest {
public:
    // Starts a GET of `url` that gives up after `timeoutSeconds` [Limit: > 0] of real time.
    // Without a running engine the result is never handed over.
    static std::shared_ptr<WebRequest> get(const std::string& url, float timeoutSeconds);

    // True from the hand-off after the transfer ended.
    bool done() const { return delivered_; }
    // Empty when the request completed with an HTTP status below 400; otherwise why not
    // ("Couldn't connect to server", "Timeout was reached", "HTTP 404"). Read once done.
    const std::string& error() const { return error_; }
    // What a waiting task awaits.
    WaitUntil completion() const;

    struct Transfer; // the transport's side, shared with it

private:
    friend class WebHandOff;
    std::shared_ptr<Transfer> transfer_;
    bool delivered_ = false;
    std::string error_;
};

} // namespace nf
