/*
 * Runs one download at a time for LoaderCluster. StartLoading sends the request and Host starts a
 * routine that polls Wait until it ends; Wait then retries or reports through OnLoad. The cluster
 * sets _strUrl before StartLoading and reuses the loader afterwards.
 */
#include "foundation/assets/ClusterLoader.h"

#include "foundation/assets/LoaderCluster.h"
#include "foundation/net/WebRequest.h"
#include "foundation/time/Core.h"

namespace foundation {

ClusterLoader::~ClusterLoader() {
    Drop();
}

void ClusterLoader::Drop() {
    if (routine_) Routines::Stop(routine_);
    routine_ = 0;
    if (_loader) _loader->Abort();
    _loader.reset();
}

void ClusterLoader::StartLoading(bool retry) {
    // A fresh start clears the count, so a reused loader does not inherit earlier failures.
    _errorCnt = retry ? _errorCnt + 1 : 0;
    Drop();
    _loadFail = false;
    _loader = WebRequest::Get(_strUrl);
    _loader->SetTimeout(LoaderCluster::inst().requestTimeout());
    auto& require = LoaderCluster::_calleeRequireHeaders;
    if (require && require(_strUrl) && LoaderCluster::_calleeUrl2Headers) {
        for (auto& [name, value] : LoaderCluster::_calleeUrl2Headers(_strUrl))
            _loader->SetRequestHeader(name, value);
    }
    _loader->Send();
    Host();
}

void ClusterLoader::Host() {
    // A ticker that goes away must not strand the request with its slot: Core takes the wait over.
    routine_ = Routines::Start(
        LoaderCluster::inst().ticker(), [this] { return Wait(); },
        [this] { routine_ = Routines::Start(Core::Ensure(), [this] { return Wait(); }); });
}

bool ClusterLoader::Wait() {
    if (!_loader->isDone()) return true;
    // Cleared before any restart, so that Drop does not stop the routine now running.
    routine_ = 0;
    if (_loader->handlerDone()) {
        // A complete answer that carries an error is final and is not retried.
        _loadFail = !_loader->error().empty();
    } else if (_errorCnt < LoaderCluster::MAX_ERROR) {
        StartLoading(true);
        return false;
    } else {
        _loadFail = true;
    }
    // OnLoad may start this loader on another URL and set a new routine_, so no member may be
    // changed after it.
    LoaderCluster::inst().OnLoad(this);
    return false;
}

Bytes ClusterLoader::bytes() const {
    if (!_loader || !_loader->isDone() || _loadFail) return nullptr;
    return MakeBytes(_loader->data());
}

float ClusterLoader::Progress() const {
    return _loader ? _loader->downloadProgress() : 0.0f;
}

}  // namespace foundation
