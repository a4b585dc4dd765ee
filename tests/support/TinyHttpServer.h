/*
 * Binds a loopback port and serves connections strictly one after another on its own thread, from
 * construction until the destructor has joined it. The test's thread changes the answer and reads
 * the stored bodies, so these sit behind lock_, while the stop flag and the request count are
 * atomics. A request that breaks off before it is complete is neither counted nor answered.
 */
#pragma once
// A one-thread HTTP/1.1 server on 127.0.0.1 for tests that need a collector: it answers every request
// with the status set at the moment (Content-Length bodies only, one request per connection) and keeps
// the bodies of the requests it answered with a 2xx.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testsupport {

class TinyHttpServer {
public:
    TinyHttpServer() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        int one = 1;
        ::setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 asks the system for a free port, which getsockname reads back for url().
        addr.sin_port = 0;
        ::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        ::listen(fd_, 16);
        socklen_t len = sizeof addr;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        // Started when the socket and port are ready; thread_ is also the last member declared, so
        // the others exist before the loop uses them.
        thread_ = std::thread([this] { Loop(); });
    }
    ~TinyHttpServer() {
        // An idle loop sees this within its 20 ms poll. One busy with a client first finishes
        // Serve, which can wait up to 2 seconds for each piece of data.
        stop_ = true;
        thread_.join();
        ::close(fd_);
    }

    std::string url(const std::string& path = "/collect") const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    // Applies to requests whose reading finishes after the call. Each line in `extraHeaders` must
    // end in "\r\n", because the blank line that closes the head is added straight after them.
    void SetStatus(int status, std::string body = "", std::string extraHeaders = "") {
        std::lock_guard<std::mutex> g(lock_);
        status_ = status;
        answer_ = std::move(body);
        extra_ = std::move(extraHeaders);
    }
    std::vector<std::string> accepted() const {
        std::lock_guard<std::mutex> g(lock_);
        return accepted_;
    }
    int requests() const { return requests_.load(); }

private:
    void Loop() {
        while (!stop_) {
            pollfd p{fd_, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0) continue;
            int c = ::accept(fd_, nullptr, nullptr);
            if (c < 0) continue;
            Serve(c);
            ::close(c);
        }
    }
    // Loop closes `c` afterwards, so the early returns here do not leak the socket.
    void Serve(int c) {
        std::string in;
        char buf[4096];
        size_t headerEnd = std::string::npos;
        size_t length = 0;
        for (;;) {
            pollfd p{c, POLLIN, 0};
            // Two seconds of silence drop the client; without a limit it would block every later
            // connection and the destructor.
            if (::poll(&p, 1, 2000) <= 0) return;
            ssize_t n = ::recv(c, buf, sizeof buf, 0);
            if (n <= 0) return;
            in.append(buf, static_cast<size_t>(n));
            // The head is examined once, when its end first appears; later reads just add to the
            // body.
            if (headerEnd == std::string::npos) {
                headerEnd = in.find("\r\n\r\n");
                if (headerEnd == std::string::npos) continue;
                auto at = in.find("Content-Length:");
                if (at == std::string::npos) at = in.find("content-length:");
                // 15 is the length of "Content-Length:", and strtoul skips the space after it. The
                // test against headerEnd ignores the same words inside a body.
                if (at != std::string::npos && at < headerEnd) length = std::strtoul(in.c_str() + at + 15, nullptr, 10);
            }
            // With the head ending at 80 and a length of 12, the request is complete at 96 bytes.
            if (in.size() >= headerEnd + 4 + length) break;
        }
        // Counted before the answer goes out, so a client that has its answer is already in the
        // count.
        ++requests_;
        int status;
        std::string body, extra;
        {
            // The status is copied and the body stored under one lock, so a SetStatus call in
            // between cannot make them disagree; sending waits until the lock is free.
            std::lock_guard<std::mutex> g(lock_);
            status = status_;
            body = answer_;
            extra = extra_;
            if (status >= 200 && status < 300) accepted_.push_back(in.substr(headerEnd + 4, length));
        }
        std::string out = "HTTP/1.1 " + std::to_string(status) + " X\r\nContent-Length: " + std::to_string(body.size()) +
                          "\r\nConnection: close\r\n" + extra + "\r\n" + body;
        ::send(c, out.data(), out.size(), MSG_NOSIGNAL);
    }

    int fd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> requests_{0};
    mutable std::mutex lock_;
    int status_ = 200;
    std::string answer_, extra_;
    std::vector<std::string> accepted_;
    std::thread thread_;
};

}  // namespace testsupport
