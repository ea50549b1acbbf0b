/*
 * Turns a blocking libcurl transfer into a call that returns at once: get() does the global
 * set-up, then a worker runs the transfer and passes its outcome to the callback as a string,
 * empty for success. The callback therefore runs on the worker, after the curl handle is freed.
 */
#include "platform/web/curl_transport.h"

#include <algorithm>
#include <cmath>
#include <curl/curl.h>
#include <limits>
#include <mutex>
#include <thread>

namespace nf {
namespace {

void initialiseCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Claims every byte as taken, since a smaller count makes libcurl abort with a write error.
size_t discardBody(char*, size_t size, size_t count, void*) {
    return size * count;
}

std::string runTransfer(const std::string& url, float timeoutSeconds) {
    CURL* curl = curl_easy_init();
    if (!curl)
        return "curl_easy_init failed";
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, curlTimeoutMilliseconds(timeoutSeconds));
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

long curlTimeoutMilliseconds(float timeoutSeconds) {
    constexpr long kLongest = std::numeric_limits<long>::max();
    // In single precision, where 0.2 s is 200 ms and not a hair over.
    const double ms = std::ceil(timeoutSeconds * 1000.0f);
    if (!(ms >= 1)) // also NaN
        return 1;
    // As a double, a 64-bit maximum rounds up to 2^63, so equality must be caught before the cast
    // overflows.
    if (ms >= static_cast<double>(kLongest))
        return kLongest;
    return static_cast<long>(ms);
}

void CurlTransport::get(const std::string& url, float timeoutSeconds, Finished finished) {
    initialiseCurlOnce();
    std::thread([url, timeoutSeconds, finished = std::move(finished)] {
        finished(runTransfer(url, timeoutSeconds));
    }).detach();
}

} // namespace nf
