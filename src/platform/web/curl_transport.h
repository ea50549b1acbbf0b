#pragma once
// The web as libcurl reaches it: every GET on a detached worker thread of its own, following
// redirects and discarding the body (only whether the page answered matters).
#include "platform/web/web_transport.h"

namespace nf {

class CurlTransport : public WebTransport {
public:
    void get(const std::string& url, float timeoutSeconds, Finished finished) override;
};

// libcurl's time limit in whole milliseconds for `timeoutSeconds`: rounded up and at least 1,
// since libcurl takes 0 as no limit at all, and at most what a long holds.
long curlTimeoutMilliseconds(float timeoutSeconds);

} // namespace nf
