#include "platform/scene/engine.h"
#include "platform/time/task.h"
#include "platform/web/web_request.h"

#include <arpa/inet.h>
#include <chrono>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace nf::test {
namespace {

// A listening TCP socket on 127.0.0.1 at a port the system picks. When `answer` is set, a thread
// accepts one connection and replies with it; otherwise connections wait in the backlog and
// are never answered.
class LoopbackServer {
public:
    explicit LoopbackServer(std::string answer = "") {
        socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = 0;
        ::bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(socket_, 4);
        socklen_t length = sizeof address;
        ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        if (!answer.empty())
            worker_ = std::thread([this, answer] { answerOnce(answer); });
    }
    ~LoopbackServer() {
        close();
        if (worker_.joinable())
            worker_.join();
    }
    // Stops listening: the port is then closed.
    void close() {
        if (socket_ >= 0) {
            ::shutdown(socket_, SHUT_RDWR);
            ::close(socket_);
        }
        socket_ = -1;
    }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

private:
    void answerOnce(const std::string& answer) {
        const int client = ::accept(socket_, nullptr, nullptr);
        if (client < 0)
            return;
        char request[2048];
        [[maybe_unused]] const auto got = ::recv(client, request, sizeof request, 0);
        [[maybe_unused]] const auto sent = ::send(client, answer.data(), answer.size(), 0);
        ::close(client);
    }

    int socket_ = -1;
    int port_ = 0;
    std::thread worker_;
};

constexpr const char* kOk = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok";
constexpr const char* kNotFound =
    "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";

class WebRequestTest : public ::testing::Test {
protected:
    // Runs frames until the request is handed over, for at most 10 s of wall-clock time.
    bool frameUntilDone(const WebRequest& request) {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!request.done() && std::chrono::steady_clock::now() < giveUp)
            engine.frame(0.02f);
        return request.done();
    }
    Engine engine;
};

TEST_F(WebRequestTest, AnAnsweringServerCompletesWithoutAnError) {
    LoopbackServer server(kOk);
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
    Task probe(std::string url) {
        const auto request = WebRequest::get(url, 5);
        co_await request->completion();
        error = request->error();
        finished = true;
    }
};

TEST_F(WebRequestTest, AWaitingTaskResumesOnTheMainThreadWithTheResult) {
    LoopbackServer server(kOk);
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
