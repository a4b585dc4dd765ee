#pragma once
// A small HTTP server on 127.0.0.1 for tests, one thread per connection, one request per connection.
// Paths:
//   /ok/<x>       200 with the body "body of <x>"
//   /slow/<x>     the same, once Release() is called
//   /fail/<x>     closes the connection without answering
//   /missing/<x>  404
//   /stall/<x>    never answers
//   /header/<h>   200 with the value of request header <h> as the body
//   anything else the answer set by SetAnswer (200, empty by default); the bodies of the requests
//                 answered with a 2xx are kept, as a collector would store them
#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testing_support {

class LocalHttpServer {
public:
    LocalHttpServer();
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    std::string Url(const std::string& path) const;
    // Requests received for this path so far.
    int Hits(const std::string& path) const;
    // Requests received on any path so far.
    int Requests() const;
    void Release();

    // `extraHeaders` are whole lines, each ending in "\r\n".
    void SetAnswer(int status, std::string body = "", std::string extraHeaders = "");
    // The bodies of the requests that SetAnswer's 2xx answered, in order.
    std::vector<std::string> Accepted() const;

private:
    void AcceptLoop();
    void Serve(int fd);
    // The request's head and its Content-Length body; what arrived when the peer stops sending early.
    std::string ReadRequest(int fd) const;

    int listenFd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread acceptThread_;
    mutable std::mutex lock_;
    std::condition_variable cv_;
    bool released_ = false;
    std::map<std::string, int> hits_;
    int requests_ = 0;
    int status_ = 200;
    std::string answer_, extraHeaders_;
    std::vector<std::string> accepted_;
    std::vector<std::thread> workers_;
};

}  // namespace testing_support
