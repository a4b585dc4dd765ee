/*
 * A small HTTP server on the loopback interface for tests of client code. One thread accepts
 * connections and gives each its own worker, which reads a request, counts it by path and lets the
 * path's prefix choose the behaviour: answer at once, hold, stall, echo a header or close without
 * an answer. Other paths get the answer set through SetAnswer. Counters, answer and worker list
 * share one mutex, and its condition variable wakes held workers on Release or shutdown.
 */
#include "support/LocalHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <stdexcept>

namespace testing_support {
namespace {
// send may take only part of the data, so it repeats from the offset reached. MSG_NOSIGNAL turns a
// client that has hung up into an error return; otherwise SIGPIPE could end the test process.
void SendAll(int fd, const std::string& s) {
    size_t off = 0;
    while (off < s.size()) {
        ssize_t n = ::send(fd, s.data() + off, s.size() - off, MSG_NOSIGNAL);
        if (n <= 0) return;
        off += static_cast<size_t>(n);
    }
}
// Each line in extraHeaders must end with its own CRLF, because the blank line that closes the
// head is added straight after it. Answer(404, "not here") starts with "HTTP/1.1 404 Not Found"
// and gives a Content-Length of 8.
std::string Answer(int status, const std::string& body, const std::string& extraHeaders = "") {
    const char* reason = status == 200 ? " OK" : status == 404 ? " Not Found" : " Status";
    return "HTTP/1.1 " + std::to_string(status) + reason +
           "\r\nContent-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n" + extraHeaders +
           "\r\n" + body;
}
// The value of header `name` (any case) in the head of `request`; empty when it has none.
std::string HeaderValue(const std::string& request, const std::string& name) {
    const size_t headEnd = request.find("\r\n\r\n");
    // Each step begins at the CRLF ending the previous line, so the request line is never taken
    // for a header, and the search stops at the blank line so that text in the body cannot match.
    for (size_t line = request.find("\r\n"); line != std::string::npos && line < headEnd;
         line = request.find("\r\n", line + 2)) {
        const size_t start = line + 2, colon = request.find(':', start);
        if (colon == std::string::npos || colon - start != name.size()) continue;
        bool same = true;
        // tolower is undefined for negative values, which a plain char may hold, hence the casts.
        for (size_t i = 0; i < name.size() && same; ++i)
            same = std::tolower(static_cast<unsigned char>(request[start + i])) ==
                   std::tolower(static_cast<unsigned char>(name[i]));
        if (!same) continue;
        size_t value = colon + 1;
        while (value < request.size() && request[value] == ' ') ++value;
        return request.substr(value, request.find("\r\n", value) - value);
    }
    return "";
}
}  // namespace

LocalHttpServer::LocalHttpServer() {
    listenFd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    int one = 1;
    ::setsockopt(listenFd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port, so servers in parallel test runs don't collide;
    // getsockname below reads back the one chosen.
    addr.sin_port = 0;
    if (::bind(listenFd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        ::listen(listenFd_, 16) != 0)
        throw std::runtime_error("LocalHttpServer: cannot listen on 127.0.0.1");
    socklen_t len = sizeof addr;
    ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    // Started last, when the socket already listens and the port is known.
    acceptThread_ = std::thread([this] { AcceptLoop(); });
}

LocalHttpServer::~LocalHttpServer() {
    {
        // Setting the flag under the lock keeps a worker from testing its wait condition, missing
        // the notification and then sleeping for good.
        std::lock_guard<std::mutex> g(lock_);
        stop_ = true;
    }
    cv_.notify_all();
    // The accept thread is the one that adds workers, so once it has ended the list can be walked
    // without the lock. The listening socket is closed after that, when nothing polls it any more.
    acceptThread_.join();
    for (auto& w : workers_) w.join();
    ::close(listenFd_);
}

std::string LocalHttpServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

// The path must match the request's exactly, including its prefix and any query; one never
// requested gives 0.
int LocalHttpServer::Hits(const std::string& path) const {
    std::lock_guard<std::mutex> g(lock_);
    auto it = hits_.find(path);
    return it == hits_.end() ? 0 : it->second;
}

int LocalHttpServer::Requests() const {
    std::lock_guard<std::mutex> g(lock_);
    return requests_;
}

// All three values change under one lock, so a request never sees a mix of old and new. Paths with
// a prefix of their own ignore them.
void LocalHttpServer::SetAnswer(int status, std::string body, std::string extraHeaders) {
    std::lock_guard<std::mutex> g(lock_);
    status_ = status;
    answer_ = std::move(body);
    extraHeaders_ = std::move(extraHeaders);
}

std::vector<std::string> LocalHttpServer::Accepted() const {
    std::lock_guard<std::mutex> g(lock_);
    return accepted_;
}

void LocalHttpServer::Release() {
    {
        std::lock_guard<std::mutex> g(lock_);
        // Nothing here sets it back, so later /slow/ requests are answered without waiting.
        released_ = true;
    }
    cv_.notify_all();
}

void LocalHttpServer::AcceptLoop() {
    while (!stop_) {
        pollfd p{listenFd_, POLLIN, 0};
        // The 20 ms limit lets the loop look at stop_ regularly; a plain accept would block the
        // destructor's join until another client came.
        if (::poll(&p, 1, 20) <= 0) continue;
        int fd = ::accept(listenFd_, nullptr, nullptr);
        if (fd < 0) continue;
        // Guards the worker list. A new worker that needs the same lock simply waits until this
        // iteration ends.
        std::lock_guard<std::mutex> g(lock_);
        workers_.emplace_back([this, fd] { Serve(fd); });
    }
}

std::string LocalHttpServer::ReadRequest(int fd) const {
    std::string request;
    char buf[4096];
    size_t headEnd = std::string::npos, length = 0;
    // The request is complete at head, four bytes of blank line and body: with the head ending at
    // 100 and a Content-Length of 20, that is 124 bytes. Shutdown, a closed connection or an error
    // ends reading early, and whatever has arrived is returned.
    while (!stop_ && (headEnd == std::string::npos || request.size() < headEnd + 4 + length)) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 20) <= 0) continue;
        ssize_t n = ::recv(fd, buf, sizeof buf, 0);
        if (n <= 0) break;
        request.append(buf, static_cast<size_t>(n));
        // Runs until the head is complete and then no more, so the length is read once; without
        // the header it is 0 and no body is awaited.
        if (headEnd == std::string::npos && (headEnd = request.find("\r\n\r\n")) != std::string::npos)
            length = std::strtoul(HeaderValue(request, "Content-Length").c_str(), nullptr, 10);
    }
    return request;
}

void LocalHttpServer::Serve(int fd) {
    const std::string request = ReadRequest(fd);
    // For "GET /ok/a HTTP/1.1" the spaces are at 3 and 9, so the path is the 5 characters from 4,
    // "/ok/a". A request without a space is counted under an empty path.
    size_t sp1 = request.find(' '), sp2 = request.find(' ', sp1 + 1);
    std::string path = sp1 == std::string::npos ? "" : request.substr(sp1 + 1, sp2 - sp1 - 1);
    std::unique_lock<std::mutex> g(lock_);
    // Counted before any waiting, so a test can see that a held request has arrived.
    ++hits_[path];
    ++requests_;
    auto name = [&](const char* prefix) { return path.substr(std::string(prefix).size()); };
    if (path.rfind("/ok/", 0) == 0) {
        // Sending happens without the lock, so a slow client does not hold up other workers or the
        // test's own calls.
        g.unlock();
        SendAll(fd, Answer(200, "body of " + name("/ok/")));
    } else if (path.rfind("/slow/", 0) == 0) {
        // Waiting gives up the lock, so other requests go on meanwhile. stop_ also ends the wait,
        // as the destructor joins this thread.
        cv_.wait(g, [this] { return released_ || stop_; });
        g.unlock();
        SendAll(fd, Answer(200, "body of " + name("/slow/")));
    } else if (path.rfind("/missing/", 0) == 0) {
        g.unlock();
        SendAll(fd, Answer(404, "not here"));
    } else if (path.rfind("/stall/", 0) == 0) {
        // Release does not end this one: the client hears nothing until the server shuts down, and
        // then the connection closes without an answer.
        cv_.wait(g, [this] { return stop_.load(); });
    } else if (path.rfind("/header/", 0) == 0) {
        g.unlock();
        SendAll(fd, Answer(200, HeaderValue(request, name("/header/"))));
    } else if (path.rfind("/fail/", 0) == 0) {
        g.unlock();  // and closes without answering
    } else {
        // Bodies are kept only when the set answer is a success, so Accepted lists what a client
        // may regard as delivered and leaves out refused attempts.
        if (status_ >= 200 && status_ < 300) {
            const size_t body = request.find("\r\n\r\n");
            accepted_.push_back(body == std::string::npos ? "" : request.substr(body + 4));
        }
        // Built while the lock is held, because SetAnswer may replace these fields as soon as it
        // is released.
        const std::string answer = Answer(status_, answer_, extraHeaders_);
        g.unlock();
        SendAll(fd, answer);
    }
    ::close(fd);
}

}  // namespace testing_support
