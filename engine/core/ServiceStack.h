#pragma once
// What owns a thread or an OS handle (the audio device, the SDK worker, the web transfers, the decode
// threads) registers its stop here where it starts that thread or handle, so the run stops them in the
// reverse order of starting, not of declaring, on every way out. Each stop runs once; a service that
// starts again after a stop registers again. Stopping logs one line per service, which the tests read.
#include <functional>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class ServiceStack {
public:
    ServiceStack() = default;
    ServiceStack(const ServiceStack&) = delete;
    ServiceStack& operator=(const ServiceStack&) = delete;
    ~ServiceStack() { StopAll(); }

    // The process-wide stack; it never dies, so a thread started late still finds it.
    static ServiceStack& inst();

    // A second registration under a running name keeps the first place (a service restarted by its
    // own owner while still registered).
    void Started(std::string name, std::function<void()> stop);
    // Stops the services last-started first. Safe to call again; it finds nothing left.
    void StopAll();
    bool empty() const;
    bool running(const std::string& name) const;

private:
    mutable std::mutex mutex_;
    std::vector<std::pair<std::string, std::function<void()>>> stops_;
};

}  // namespace engine
