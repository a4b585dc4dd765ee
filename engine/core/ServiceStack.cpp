#include "engine/core/ServiceStack.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"

namespace engine {

ServiceStack& ServiceStack::inst() {
    static ServiceStack* stack = new ServiceStack();
    return *stack;
}

void ServiceStack::Started(std::string name, std::function<void()> stop) {
    {
        std::lock_guard lock(mutex_);
        auto same = [&](const auto& entry) { return entry.first == name; };
        if (std::any_of(stops_.begin(), stops_.end(), same)) return;
        stops_.emplace_back(name, std::move(stop));
    }
    Log::Info("started ", name);
}

void ServiceStack::StopAll() {
    for (;;) {
        std::pair<std::string, std::function<void()>> entry;
        {
            std::lock_guard lock(mutex_);
            if (stops_.empty()) return;
            entry = std::move(stops_.back());
            stops_.pop_back();
        }
        // Not under the lock: a stop may start or register nothing, but it may ask whether others run.
        // One service failing to stop must not keep the others (and the final save) from running.
        try {
            if (entry.second) entry.second();
            Log::Info("stopped ", entry.first);
        } catch (const std::exception& e) {
            Log::Error("stopping ", entry.first, " failed: ", e.what());
        }
    }
}

bool ServiceStack::empty() const {
    std::lock_guard lock(mutex_);
    return stops_.empty();
}

bool ServiceStack::running(const std::string& name) const {
    std::lock_guard lock(mutex_);
    return std::any_of(stops_.begin(), stops_.end(), [&](const auto& entry) { return entry.first == name; });
}

}  // namespace engine
