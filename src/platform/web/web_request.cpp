#include "platform/web/web_request.h"

#include "platform/core/context.h"
#include "platform/scene/engine.h"

#include <atomic>
#include <curl/curl.h>
#include <mutex>
#include <thread>
#include <vector>

namespace nf {

struct WebRequest::Transfer {
    std::atomic<bool> finished{false};
    std::string error; // written by the worker before `finished`, read after it
};

namespace {

void initialiseCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

size_t discardBody(char*, size_t size, size_t count, void*) {
    return size * count;
}

std::string runTransfer(const std::string& url, float timeoutSeconds) {
    CURL* curl = curl_easy_init();
    if (!curl)
        return "curl_easy_init failed";
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(timeoutSeconds * 1000));
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L); // no SIGALRM on a worker thread
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &discardBody);
    const CURLcode code = curl_easy_perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_cleanup(curl);
    if (code != CURLE_OK)
        return curl_easy_strerror(code);
    if (status >= 400)
        return "HTTP " + std::to_string(status);
    return "";
}

} // namespace

// The requests of one engine still waiting for their hand-off; it registers itself at the
// services hand-off with the first request and hands each finished transfer over. It lives in
// the engine's context, which outlasts the engine's hand-off list, so it never unregisters.
class WebHandOff {
public:
    void add(const std::shared_ptr<WebRequest>& request) {
        if (!engine_ && Engine::hasCurrent()) {
            engine_ = &Engine::current();
            engine_->addHandOff(Engine::HandOff::Services, this, [this](float) { deliver(); });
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

    Engine* engine_ = nullptr;
    std::vector<std::weak_ptr<WebRequest>> pending_;
};

std::shared_ptr<WebRequest> WebRequest::get(const std::string& url, float timeoutSeconds) {
    initialiseCurlOnce();
    auto request = std::make_shared<WebRequest>();
    request->transfer_ = std::make_shared<Transfer>();
    // The worker holds only the transfer, so a request dropped early never waits for it.
    std::thread([transfer = request->transfer_, url, timeoutSeconds] {
        transfer->error = runTransfer(url, timeoutSeconds);
        transfer->finished.store(true, std::memory_order_release);
    }).detach();
    context().get<WebHandOff>().add(request);
    return request;
}

WaitUntil WebRequest::completion() const {
    return WaitUntil{[this] { return delivered_; }};
}

} // namespace nf
