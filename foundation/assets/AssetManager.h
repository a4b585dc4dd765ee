#pragma once
// Typed loads from the built-in resource folder, at once or over frames (the engine's asynchronous
// request: text and sounds are read and decoded on the decode thread). A missing resource, or one of another
// kind, logs "Failed to load resource   " + path and calls back with null.
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "foundation/core/Multicast.h"

namespace foundation {

class AssetManager {
public:
    template <class T>
    using Done = Multicast<void(std::shared_ptr<T>)>;
    template <class T>
    using DoneWithUrl = Multicast<void(std::shared_ptr<T>, std::string)>;

    template <class T>
    static void LoadResource(const std::string& url, Done<T> callback, bool isAysnc) {
        LoadResource<T>(url, Adapt<T>(std::move(callback)), isAysnc);
    }
    template <class T>
    static void LoadResource(const std::string& url, DoneWithUrl<T> callback, bool isAysnc) {
        if (isAysnc) {
            LoadAsyncResource<T>(url, std::move(callback));
            return;
        }
        callback(LoadNow<T>(url), url);
    }

    template <class T>
    static void LoadAsyncResource(const std::string& url, Done<T> callback) {
        LoadAsyncResource<T>(url, Adapt<T>(std::move(callback)));
    }
    template <class T>
    static void LoadAsyncResource(const std::string& url, DoneWithUrl<T> callback) {
        engine::Resources::LoadAsync<T>(url, [url, callback = std::move(callback)](std::shared_ptr<T> asset) {
            if (!asset) engine::Log::Warning("Failed to load resource   ", url);
            callback(std::move(asset), url);
        });
    }

private:
    template <class T>
    static std::shared_ptr<T> LoadNow(const std::string& url) {
        std::shared_ptr<T> asset = engine::Resources::Load<T>(url);
        if (!asset) engine::Log::Warning("Failed to load resource   ", url);
        return asset;
    }
    template <class T>
    static DoneWithUrl<T> Adapt(Done<T> callback) {
        return
            [callback = std::move(callback)](std::shared_ptr<T> a, std::string) { callback(std::move(a)); };
    }
};

}  // namespace foundation
