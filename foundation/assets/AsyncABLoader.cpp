/*
 * Loads asset bundles through a queue with a limited number of slots. Load registers one loader
 * per path and ProcessLoading starts it when a slot is free; the loader reads the bytes, then
 * builds the bundle at once or through an AssetBundleCreateRequest. Success and final failure both
 * end in HandleABComplete, which calls the waiting callbacks, frees the slot and starts the next
 * path. The registry, queue and slot count are static and unlocked, so these calls must not
 * overlap on different threads.
 */
#include "foundation/assets/AsyncABLoader.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "foundation/assets/AssetBundle.h"
#include "foundation/assets/AssetBundleCreateRequest.h"
#include "foundation/assets/AssetFileUtil.h"

namespace foundation {

AsyncABLoader::~AsyncABLoader() {
    DropRequest();
}

void AsyncABLoader::Load(const std::string& path, DelegateDef::calleeStrAB2Void onLoaded, bool foceSync) {
    auto it = _dictLoaders.find(path);
    if (it == _dictLoaders.end()) {
        it = _dictLoaders.emplace(path, std::make_shared<AsyncABLoader>(path)).first;
        if (std::find(_lstWait4Loading.begin(), _lstWait4Loading.end(), path) == _lstWait4Loading.end())
            _lstWait4Loading.push_back(path);
    }
    std::shared_ptr<AsyncABLoader> loader = it->second;
    // Sticky: one caller asking for it sets it for all who joined. It is read once the bytes
    // arrive and does not let the path jump the queue.
    loader->_foce2Sync |= foceSync;
    loader->_calleeComplete += onLoaded;
    ProcessLoading();
}

void AsyncABLoader::ProcessLoading() {
    // Starts at most one path. That is enough, since each Load and each completion calls it again.
    if (_cntLoading >= MaxLoadingCnt || _lstWait4Loading.empty()) return;
    std::string path = _lstWait4Loading.front();
    _lstWait4Loading.pop_front();
    auto it = _dictLoaders.find(path);
    if (it == _dictLoaders.end()) return;
    std::shared_ptr<AsyncABLoader> loader = it->second;
    // Counted before starting: a load may complete inside its own start.
    ++_cntLoading;
    loader->StartLoad();
}

void AsyncABLoader::StartLoad() {
    _state = 1;
    // A retry must first detach from the failed request, or its completion could still reach this
    // loader.
    DropRequest();
    auto self = shared_from_this();
    AssetFileUtil::FetchRawBytesInStreamAsync(
        _pathAB, [self](std::string p, Bytes b) { self->OnRawByteLoaded(std::move(p), std::move(b)); }, true);
}

void AsyncABLoader::OnRawByteLoaded(std::string, Bytes bytes) {
    _state = 2;
    if (!bytes) {
        engine::Log::Warning("AsyncABLoader: no bundle file at ", _pathAB);
        RetryOnce();
        return;
    }
    if (_foce2Sync) {
        std::string error;
        auto bundle = AssetBundle::LoadFromMemory(*bytes, error);
        if (!bundle) {
            engine::Log::Error("AsyncABLoader: ", _pathAB, ": ", error);
            RetryOnce();
            return;
        }
        _state = 3;
        HandleABComplete(bundle);
        return;
    }
    _request = AssetBundleCreateRequest::Start(std::move(bytes));
    Callee<void(AssetBundleCreateRequest*)> onComplete(this, &AsyncABLoader::OnAbComplete);
    // Removing before adding keeps the handler registered once, so one completion is not handled
    // twice.
    _request->completed -= onComplete;
    _request->completed += onComplete;
}

void AsyncABLoader::OnAbComplete(AssetBundleCreateRequest* request) {
    // Keeps the loader alive while HandleABComplete erases the registry entry that may be its last
    // owner. The request may be released by that call or by RetryOnce, so it must not be used
    // after either.
    auto self = shared_from_this();
    if (request->isDone() && request->assetBundle()) {
        _state = 3;
        HandleABComplete(request->assetBundle());
        return;
    }
    engine::Log::Error("AsyncABLoader: ", _pathAB, ": ", request->error());
    RetryOnce();
}

void AsyncABLoader::RetryOnce() {
    // With MaxRetryCnt at 3, the first try and three retries make four attempts; the fourth
    // failure reports the path and completes with null.
    if (_cntRetry >= MaxRetryCnt) {
        if (AnalysticError) AnalysticError(_pathAB);
        HandleABComplete(nullptr);
        return;
    }
    ++_cntRetry;
    StartLoad();
}

void AsyncABLoader::HandleABComplete(std::shared_ptr<AssetBundle> bundle) {
    auto self = shared_from_this();
    // Unregistered before the callbacks: a caller asking for the path again gets a load of its own.
    auto it = _dictLoaders.find(_pathAB);
    // After Reset the path may be absent or belong to a newer loader, whose entry must stay.
    bool registered = it != _dictLoaders.end() && it->second == self;
    if (registered) _dictLoaders.erase(it);
    DelegateDef::calleeStrAB2Void callees = _calleeComplete;
    callees(_pathAB, bundle);
    // The slot is released after the callbacks, so a Load made inside one may have to queue; the
    // ProcessLoading call below then picks it up. The lower bound matters when a callback calls
    // Reset, which has already zeroed the count.
    _cntLoading = std::max(0, _cntLoading - 1);
    if (registered) Dispose();
    ProcessLoading();
}

void AsyncABLoader::Dispose() {
    DropRequest();
    _calleeComplete.Clear();
    _cntRetry = 0;
}

void AsyncABLoader::DropRequest() {
    if (!_request) return;
    _request->completed -= Callee<void(AssetBundleCreateRequest*)>(this, &AsyncABLoader::OnAbComplete);
    _request.reset();
}

void AsyncABLoader::Reset() {
    AnalysticError.Clear();
    _dictLoaders.clear();
    _lstWait4Loading.clear();
    _cntLoading = 0;
}

namespace {
// What a fresh process starts with, again after a process reset.
const engine::ResetWithProcess reset(&AsyncABLoader::Reset);
}  // namespace

}  // namespace foundation
