/*
 * Keeps a table of handlers keyed by class and method name and runs the one a call names. Calls
 * funnel through TryInvoke, which turns a missing or throwing handler into false; Invoke then
 * gives an empty value, which CallStatic answers with the caller's fallback.
 */
#include "engine/platform/PlatformBridge.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/platform/DesktopBridgeHandlers.h"

namespace engine {

PlatformBridge& PlatformBridge::inst() {
    // The bridge is deliberately never deleted, so it stays usable while other statics are
    // destroyed at exit.
    static PlatformBridge* const bridge = new PlatformBridge();
    return *bridge;
}

PlatformBridge::PlatformBridge() {
    DesktopBridgeHandlers::Install(*this);
}

void PlatformBridge::Register(const std::string& className, const std::string& method, Handler handler) {
    std::lock_guard<std::mutex> g(lock_);
    handlers_[{className, method}] = std::move(handler);
}

void PlatformBridge::Unregister(const std::string& className, const std::string& method) {
    std::lock_guard<std::mutex> g(lock_);
    handlers_.erase({className, method});
}

bool PlatformBridge::TryInvoke(const std::string& className, const std::string& method, const Args& args,
                               Value& out) {
    // The handler is copied under the lock and run after its release, because the mutex is not
    // recursive: a handler may thus call the bridge itself. A copy already taken can still run
    // after Unregister returns.
    Handler h;
    {
        std::lock_guard<std::mutex> g(lock_);
        auto it = handlers_.find({className, method});
        if (it == handlers_.end()) return false;
        h = it->second;
    }
    try {
        out = h(args);
        return true;
    } catch (const std::exception& e) {
        Log::Warning("PlatformBridge: ", className, ".", method, " failed: ", e.what());
    } catch (...) {
        Log::Warning("PlatformBridge: ", className, ".", method, " failed");
    }
    return false;
}

PlatformBridge::Value PlatformBridge::Invoke(const std::string& className, const std::string& method,
                                             const Args& args) {
    Value v;
    if (!TryInvoke(className, method, args, v)) return {};
    return v;
}

bool PlatformBridge::CallStaticVoid(const std::string& className, const std::string& method,
                                    const Args& args) {
    Value v;
    return TryInvoke(className, method, args, v);
}

}  // namespace engine
