/*
 * Runs decode jobs in submission order on one worker thread, started by the first Submit. The
 * mutex guards the queue, the stop flags and the results of queued jobs; wake_ tells the worker of
 * work or of a stop, and finished_ tells waiters in Ready. After Stop, Submit decodes on the
 * caller's thread until a process reset clears the flags.
 */
#include "engine/core/ResourceDecodeThread.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/ServiceStack.h"

namespace engine {
namespace {
ResourceDecodeThread::Finisher Decode(const std::function<ResourceDecodeThread::Finisher()>& decode) {
    try {
        return decode();
    } catch (const std::exception& e) {
        Log::Error("decoding a resource failed: ", e.what());
        return nullptr;
    }
}
}  // namespace

ResourceDecodeThread& ResourceDecodeThread::inst() {
    static ResourceDecodeThread t;
    return t;
}

ResourceDecodeThread::ResourceDecodeThread() {
    ProcessState::inst().OnReset({}, [this] {
        // Joins the worker if it still runs; only then can the flags be cleared without leaving it
        // running.
        Stop();
        std::lock_guard lock(mutex_);
        stopping_ = stopped_ = false;
    });
}

std::shared_ptr<ResourceDecodeThread::Job> ResourceDecodeThread::Submit(std::function<Finisher()> decode) {
    auto job = std::make_shared<Job>();
    job->decode = std::move(decode);
    {
        std::lock_guard lock(mutex_);
        if (!stopped_) {
            if (!thread_.joinable()) {
                thread_ = std::thread([this] { Run(); });
                ServiceStack::inst().Started("the resource decode thread", [this] { Stop(); });
            }
            queue_.push_back(job);
            wake_.notify_one();
            return job;
        }
    }
    // No lock is needed: the job has not been handed to another thread yet.
    job->result = Decode(job->decode);
    job->done = true;
    return job;
}

bool ResourceDecodeThread::Ready(Job& job, bool wait) {
    std::unique_lock lock(mutex_);
    if (wait) finished_.wait(lock, [&] { return job.done; });
    return job.done;
}

void ResourceDecodeThread::Stop() {
    {
        std::lock_guard lock(mutex_);
        if (stopped_) return;
        stopping_ = true;
        stopped_ = true;
        wake_.notify_one();
    }
    // Joined outside the lock, which the worker needs to finish its queue.
    if (thread_.joinable()) thread_.join();
}

void ResourceDecodeThread::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
        if (queue_.empty()) return;  // stopping, with nothing left to decode
        std::shared_ptr<Job> job = std::move(queue_.front());
        queue_.pop_front();
        // Decoding runs unlocked, so Submit and polls of Ready are not held up by a large file.
        lock.unlock();
        Finisher result = Decode(job->decode);
        lock.lock();
        job->result = std::move(result);
        job->done = true;
        // Waiters may be waiting for different jobs, so they are all woken and test their own.
        finished_.notify_all();
    }
}

}  // namespace engine
