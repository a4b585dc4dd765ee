#pragma once
// A small HTTP server on 127.0.0.1 for download tests, run on its own threads. Paths:
//   /ok/<x>       200 with the body "body of <x>"
//   /slow/<x>     the same, once Release() is called
//   /fail/<x>     closes the connection without answering
//   /missing/<x>  404
//   /stall/<x>    never answers
//   /header/<h>   200 with the value of request header <h> as the body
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
    void Release();

private:
    void AcceptLoop();
    void Serve(int fd);

    int listenFd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread acceptThread_;
    mutable std::mutex lock_;
    std::condition_variable cv_;
    bool released_ = false;
    std::map<std::string, int> hits_;
    std::vector<std::thread> workers_;
};

}  // namespace testing_support
