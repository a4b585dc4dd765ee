#pragma once
// The thread that reads and decodes resources for asynchronous loads, so that a large file does not
// stall a frame. A decoder touches nothing shared and makes no engine object (object ids are handed
// out in creation order on the main thread); it answers the finisher that builds the asset, which the
// main thread runs.
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/core/Asset.h"

namespace engine {

class ResourceDecodeThread {
public:
    using Finisher = std::function<std::shared_ptr<Asset>()>;
    struct Job {
        std::function<Finisher()> decode;
        Finisher result;
        bool done = false;
    };

    static ResourceDecodeThread& inst();
    ResourceDecodeThread(const ResourceDecodeThread&) = delete;
    ResourceDecodeThread& operator=(const ResourceDecodeThread&) = delete;

    // Starts the thread on first use; once stopped, decodes on the caller's thread at once (until a
    // process reset, after which the next use starts it again).
    std::shared_ptr<Job> Submit(std::function<Finisher()> decode);
    // Whether the job has finished; with `wait` it blocks until it has.
    bool Ready(Job& job, bool wait);
    // Finishes the queued jobs and joins the thread.
    void Stop();

private:
    ResourceDecodeThread();
    ~ResourceDecodeThread() { Stop(); }
    void Run();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable finished_;
    std::deque<std::shared_ptr<Job>> queue_;
    std::thread thread_;
    bool stopping_ = false;
    bool stopped_ = false;
};

}  // namespace engine
