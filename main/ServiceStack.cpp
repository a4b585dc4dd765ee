#include "main/ServiceStack.h"

#include <exception>

#include "engine/core/Log.h"

namespace wreckcrew {

void ServiceStack::StopAll() {
    while (!stops_.empty()) {
        auto [name, stop] = std::move(stops_.back());
        stops_.pop_back();
        // One service failing to stop must not keep the others (and the final save) from running.
        try {
            if (stop) stop();
        } catch (const std::exception& e) {
            engine::Log::Error("stopping ", name, " failed: ", e.what());
        }
    }
}

}  // namespace wreckcrew
