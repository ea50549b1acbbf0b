#pragma once
// A small HTTP stand-in for tests of web requests, on the loopback address.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace nf::test {

inline constexpr const char* kHttpOk =
    "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok";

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

} // namespace nf::test
