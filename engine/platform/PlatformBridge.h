#pragma once
// The one way to the device's own side: static calls by class, method and arguments with typed
// answers. On a phone the handlers are the app's Java support classes; on the desktop a table of
// handlers gives the desktop's answers (DesktopBridgeHandlers). A call whose handler is missing, throws
// or answers another type gives the caller's fallback, so each caller states its failure answer.
// Thread-safe.
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

class PlatformBridge {
public:
    using Value = std::variant<std::monostate, bool, int64_t, std::string>;
    using Args = std::vector<Value>;
    using Handler = std::function<Value(const Args&)>;

    // Created with the desktop handlers installed.
    static PlatformBridge& inst();

    void Register(const std::string& className, const std::string& method, Handler handler);
    void Unregister(const std::string& className, const std::string& method);

    // T is bool, int, int64_t or std::string.
    template <class T>
    T CallStatic(const std::string& className, const std::string& method, T fallback, const Args& args = {}) {
        Value v = Invoke(className, method, args);
        if constexpr (std::is_same_v<T, int>) {
            if (auto* n = std::get_if<int64_t>(&v); n && *n >= INT32_MIN && *n <= INT32_MAX)
                return static_cast<int>(*n);
            return fallback;
        } else {
            if (auto* x = std::get_if<T>(&v)) return *x;
            return fallback;
        }
    }
    // For calls without an answer; false when the handler is missing or failed.
    bool CallStaticVoid(const std::string& className, const std::string& method, const Args& args = {});

private:
    PlatformBridge();
    Value Invoke(const std::string& className, const std::string& method, const Args& args);
    // Set to something when the handler ran; empty when it is missing or failed.
    bool TryInvoke(const std::string& className, const std::string& method, const Args& args, Value& out);

    std::mutex lock_;
    std::map<std::pair<std::string, std::string>, Handler> handlers_;
};

}  // namespace engine
