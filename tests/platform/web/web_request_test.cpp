/*
 * Checks web requests from start to hand-off, over real loopback connections and through a
 * scripted transport. WebRequest::get starts a request, and its result becomes visible during a
 * later engine frame, so the tests run frames until done() before they read error(). The timeout
 * conversion is tested alone, without an engine. The last test waits for a request inside a
 * coroutine instead of polling it.
 */
#include "platform/app/platform_setup.h"
#include "platform/scene/engine.h"
#include "platform/time/task.h"
#include "platform/web/curl_transport.h"
#include "platform/web/loopback_server.h"
#include "platform/web/scripted_web_transport.h"
#include "platform/web/web_request.h"

#include <chrono>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <utility>

namespace nf::test {
namespace {

// The body is empty, so the status alone must turn this reply into an error.
constexpr const char* kNotFound =
    "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";

class WebRequestTest : public ::testing::Test {
protected:
    // Runs frames until the request is handed over, for at most 10 s of wall-clock time.
    bool frameUntilDone(const WebRequest& request) {
        // Longer than the 5 s limit the requests are given, so a request's own timeout ends it
        // before this does. Wall-clock time is used because the network does not follow the 0.02 s
        // of game time per frame.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!request.done() && std::chrono::steady_clock::now() < giveUp)
            engine.frame(0.02f);
        return request.done();
    }
    Engine engine{platformSetup()};
};

TEST_F(WebRequestTest, AnAnsweringServerCompletesWithoutAnError) {
    LoopbackServer server(kHttpOk);
    const auto request = WebRequest::get(server.url(), 5);
    EXPECT_FALSE(request->done()) << "a result arrives only at a hand-off";
    ASSERT_TRUE(frameUntilDone(*request));
    EXPECT_EQ(request->error(), "");
}

TEST_F(WebRequestTest, AnHttpErrorStatusIsAnError) {
    LoopbackServer server(kNotFound);
    const auto request = WebRequest::get(server.url(), 5);
    ASSERT_TRUE(frameUntilDone(*request));
    EXPECT_EQ(request->error(), "HTTP 404");
}

TEST_F(WebRequestTest, AClosedPortIsAnError) {
    LoopbackServer server;
    const std::string url = server.url();
    // The system has just picked this port, so the address is well formed but nothing listens
    // there any more.
    server.close();
    const auto request = WebRequest::get(url, 5);
    ASSERT_TRUE(frameUntilDone(*request));
    EXPECT_NE(request->error(), "");
}

TEST_F(WebRequestTest, AServerThatNeverAnswersTimesOut) {
    LoopbackServer server; // accepts into its backlog, never replies
    // The system completes the TCP connection from the backlog, so the time runs out waiting for a
    // reply, not for a connection.
    const auto request = WebRequest::get(server.url(), 0.3f);
    ASSERT_TRUE(frameUntilDone(*request));
    EXPECT_NE(request->error().find("Timeout"), std::string::npos) << request->error();
}

TEST_F(WebRequestTest, ALimitBelowAMillisecondIsStillALimit) {
    LoopbackServer server;
    // This is 0.4 ms, which cutting to whole milliseconds would turn into 0.
    const auto request = WebRequest::get(server.url(), 0.0004f);
    ASSERT_TRUE(frameUntilDone(*request)) << "libcurl's 0 ms would wait for ever";
    EXPECT_NE(request->error().find("Timeout"), std::string::npos) << request->error();
}

TEST(CurlTimeout, IsWholeMillisecondsRoundedUpAndNeverNone) {
    constexpr long kLongest = std::numeric_limits<long>::max();
    // Part milliseconds round up: 0.0015 s is 1.5 ms and gives 2. 0.2f is stored slightly above
    // 0.2 but must still give 200, not 201. Zero, negative and NaN limits become 1, and limits too
    // large for a long become the largest long, as converting them directly is undefined in C++.
    const std::pair<float, long> cases[] = {
        {5, 5000},
        {0.2f, 200},
        {0.0015f, 2},
        {0.0004f, 1},
        {0, 1},
        {-3, 1},
        {-1e30f, 1},
        {std::nanf(""), 1},
        {1e30f, kLongest},
        {std::numeric_limits<float>::infinity(), kLongest},
    };
    for (const auto& [seconds, ms] : cases)
        EXPECT_EQ(curlTimeoutMilliseconds(seconds), ms) << seconds << " s";
}

TEST_F(WebRequestTest, AnInstalledTransportCarriesTheRequestAndTheFrameHandsItOver) {
    // Must be installed before the request starts, because get passes the request to the transport
    // at once, before any frame.
    InstalledScriptedWebTransport web;
    const auto request = WebRequest::get("https://example.test/", 2.5f);
    ASSERT_EQ(web->requests.size(), 1u);
    EXPECT_EQ(web->requests[0].url, "https://example.test/");
    EXPECT_EQ(web->requests[0].timeoutSeconds, 2.5f);
    engine.frame(0.02f);
    EXPECT_FALSE(request->done()) << "not answered yet";
    web->answer(0, "Couldn't resolve host name");
    EXPECT_FALSE(request->done()) << "an answer arrives only at a hand-off";
    engine.frame(0.02f);
    ASSERT_TRUE(request->done());
    EXPECT_EQ(request->error(), "Couldn't resolve host name");
}

class AwaitingComponent : public Component {
public:
    void ask(const std::string& url) { startCoroutine(probe(url)); }
    bool finished = false;
    std::string error;

private:
    // The address is taken by value so that the coroutine keeps its own copy while suspended; a
    // reference could outlive the caller's string.
    Task probe(std::string url) {
        const auto request = WebRequest::get(url, 5);
        co_await request->completion();
        error = request->error();
        finished = true;
    }
};

TEST_F(WebRequestTest, AWaitingTaskResumesOnTheMainThreadWithTheResult) {
    LoopbackServer server(kHttpOk);
    auto& waiting = engine.scene().createObject("Probe").addComponent<AwaitingComponent>();
    waiting.ask(server.url());
    // The request is a local of the coroutine, so the loop watches the component's flag instead of
    // using frameUntilDone.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!waiting.finished && std::chrono::steady_clock::now() < giveUp)
        engine.frame(0.02f);
    ASSERT_TRUE(waiting.finished);
    EXPECT_EQ(waiting.error, "");
}

} // namespace
} // namespace nf::test
