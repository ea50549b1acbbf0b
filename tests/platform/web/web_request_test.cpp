/*
 * Checks that a web request reports success, an HTTP error status, a refused connection and a
 * timeout, against a small server on the loopback address. Requests finish in real time, but their
 * results are handed over only while the engine runs frames, so each test keeps framing until the
 * result arrives or ten seconds pass. The last test waits for the result inside a coroutine
 * instead of polling the request.
 */
#include "platform/scene/engine.h"
#include "platform/time/task.h"
#include "platform/web/loopback_server.h"
#include "platform/web/web_request.h"

#include <chrono>
#include <gtest/gtest.h>
#include <string>

namespace nf::test {
namespace {

constexpr const char* kNotFound =
    "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";

class WebRequestTest : public ::testing::Test {
protected:
    // Runs frames until the request is handed over, for at most 10 s of wall-clock time.
    bool frameUntilDone(const WebRequest& request) {
        // Measured on a steady clock because the 0.02 s given to each frame is simulated time and
        // says nothing about how long the network has had.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!request.done() && std::chrono::steady_clock::now() < giveUp)
            engine.frame(0.02f);
        return request.done();
    }
    Engine engine;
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
    // The system has just picked this port, so closing the server leaves an address where nothing
    // listens.
    const std::string url = server.url();
    server.close();
    const auto request = WebRequest::get(url, 5);
    ASSERT_TRUE(frameUntilDone(*request));
    EXPECT_NE(request->error(), "");
}

TEST_F(WebRequestTest, AServerThatNeverAnswersTimesOut) {
    LoopbackServer server; // accepts into its backlog, never replies
    const auto request = WebRequest::get(server.url(), 0.3f);
    ASSERT_TRUE(frameUntilDone(*request));
    EXPECT_NE(request->error().find("Timeout"), std::string::npos) << request->error();
}

class AwaitingComponent : public Component {
public:
    void ask(const std::string& url) { startCoroutine(probe(url)); }
    bool finished = false;
    std::string error;

private:
    // The url is taken by value: the coroutine's frame then owns a copy that stays valid after
    // ask() has returned and its caller's string is gone.
    Task probe(std::string url) {
        const auto request = WebRequest::get(url, 5);
        co_await request->completion();
        error = request->error();
        // Set last, so a loop that sees it true can read the final error.
        finished = true;
    }
};

TEST_F(WebRequestTest, AWaitingTaskResumesOnTheMainThreadWithTheResult) {
    LoopbackServer server(kHttpOk);
    auto& waiting = engine.scene().createObject("Probe").addComponent<AwaitingComponent>();
    waiting.ask(server.url());
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!waiting.finished && std::chrono::steady_clock::now() < giveUp)
        engine.frame(0.02f);
    ASSERT_TRUE(waiting.finished);
    EXPECT_EQ(waiting.error, "");
}

} // namespace
} // namespace nf::test
