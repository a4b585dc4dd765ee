#include "foundation/support/LocalHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

namespace testing_support {
namespace {
void SendAll(int fd, const std::string& s) {
    size_t off = 0;
    while (off < s.size()) {
        ssize_t n = ::send(fd, s.data() + off, s.size() - off, MSG_NOSIGNAL);
        if (n <= 0) return;
        off += static_cast<size_t>(n);
    }
}
std::string Answer(int status, const std::string& body) {
    return "HTTP/1.1 " + std::to_string(status) + (status == 200 ? " OK" : " Not Found") +
           "\r\nContent-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
}
}  // namespace

LocalHttpServer::LocalHttpServer() {
    listenFd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    int one = 1;
    ::setsockopt(listenFd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    if (::bind(listenFd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(listenFd_, 16) != 0)
        throw std::runtime_error("LocalHttpServer: cannot listen on 127.0.0.1");
    socklen_t len = sizeof addr;
    ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    acceptThread_ = std::thread([this] { AcceptLoop(); });
}

LocalHttpServer::~LocalHttpServer() {
    {
        std::lock_guard<std::mutex> g(lock_);
        stop_ = true;
    }
    cv_.notify_all();
    acceptThread_.join();
    for (auto& w : workers_) w.join();
    ::close(listenFd_);
}

std::string LocalHttpServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

int LocalHttpServer::Hits(const std::string& path) const {
    std::lock_guard<std::mutex> g(lock_);
    auto it = hits_.find(path);
    return it == hits_.end() ? 0 : it->second;
}

void LocalHttpServer::Release() {
    {
        std::lock_guard<std::mutex> g(lock_);
        released_ = true;
    }
    cv_.notify_all();
}

void LocalHttpServer::AcceptLoop() {
    while (!stop_) {
        pollfd p{listenFd_, POLLIN, 0};
        if (::poll(&p, 1, 20) <= 0) continue;
        int fd = ::accept(listenFd_, nullptr, nullptr);
        if (fd < 0) continue;
        std::lock_guard<std::mutex> g(lock_);
        workers_.emplace_back([this, fd] { Serve(fd); });
    }
}

void LocalHttpServer::Serve(int fd) {
    std::string request;
    char buf[1024];
    while (request.find("\r\n\r\n") == std::string::npos && !stop_) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 20) <= 0) continue;
        ssize_t n = ::recv(fd, buf, sizeof buf, 0);
        if (n <= 0) break;
        request.append(buf, static_cast<size_t>(n));
    }
    size_t sp1 = request.find(' '), sp2 = request.find(' ', sp1 + 1);
    std::string path = sp1 == std::string::npos ? "" : request.substr(sp1 + 1, sp2 - sp1 - 1);
    std::unique_lock<std::mutex> g(lock_);
    ++hits_[path];
    auto name = [&](const char* prefix) { return path.substr(std::string(prefix).size()); };
    if (path.rfind("/ok/", 0) == 0) {
        g.unlock();
        SendAll(fd, Answer(200, "body of " + name("/ok/")));
    } else if (path.rfind("/slow/", 0) == 0) {
        cv_.wait(g, [this] { return released_ || stop_; });
        g.unlock();
        SendAll(fd, Answer(200, "body of " + name("/slow/")));
    } else if (path.rfind("/missing/", 0) == 0) {
        g.unlock();
        SendAll(fd, Answer(404, "not here"));
    } else if (path.rfind("/stall/", 0) == 0) {
        cv_.wait(g, [this] { return stop_.load(); });
    } else if (path.rfind("/header/", 0) == 0) {
        g.unlock();
        std::string key = "\r\n" + name("/header/") + ": ";
        size_t at = request.find(key);
        std::string value = at == std::string::npos
                                ? ""
                                : request.substr(at + key.size(), request.find("\r\n", at + key.size()) - at - key.size());
        SendAll(fd, Answer(200, value));
    }
    // "/fail/..." and anything else: close without answering.
    ::close(fd);
}

}  // namespace testing_support
