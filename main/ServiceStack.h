#pragma once
// What the run starts that owns a thread or an OS handle (the audio device, the SDK worker, the web
// transfers), stopped in the reverse order of starting on every way out of the run: its end, a closed
// window, an early error. Each stop runs once.
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace wreckcrew {

class ServiceStack {
public:
    ServiceStack() = default;
    ServiceStack(const ServiceStack&) = delete;
    ServiceStack& operator=(const ServiceStack&) = delete;
    ~ServiceStack() { StopAll(); }

    void Started(std::string name, std::function<void()> stop) { stops_.emplace_back(std::move(name), std::move(stop)); }
    void StopAll();
    bool empty() const { return stops_.empty(); }

private:
    std::vector<std::pair<std::string, std::function<void()>>> stops_;
};

}  // namespace wreckcrew
