/*
 * Keeps the transport in the current context and makes libcurl's when the slot is empty, at first
 * use or after null.
 */
#include "platform/web/web_transport.h"

#include "platform/core/context.h"
#include "platform/web/curl_transport.h"

namespace nf {
namespace {
std::unique_ptr<WebTransport>& installed() {
    return context().get<std::unique_ptr<WebTransport>>();
}
} // namespace

WebTransport& webTransport() {
    if (!installed())
        installed() = std::make_unique<CurlTransport>();
    return *installed();
}

// Destroys the previous transport, ending references to it.
void setWebTransport(std::unique_ptr<WebTransport> transport) {
    installed() = std::move(transport);
}

} // namespace nf
