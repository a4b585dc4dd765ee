/*
 * Shares a limited set of ClusterLoader workers among download requests. Load stores the callback
 * under its URL and queues the URL; Process gives the first waiting URL to an idle or new worker.
 * The worker reports to OnLoad, which answers the callbacks, returns the worker to the idle list
 * and calls Process again. The lists have no lock, so calls must not overlap on different threads.
 */
#include "foundation/assets/LoaderCluster.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "foundation/assets/ClusterLoader.h"
#include "foundation/time/Core.h"

namespace foundation {

LoaderCluster::LoaderCluster() = default;
LoaderCluster::~LoaderCluster() = default;

void LoaderCluster::Init(engine::Component* ticker, calleeUrl2Headers url2Headers,
                         calleeRequireHeaders requireHeaders) {
    _loaderTicker = engine::Ref<engine::Component>(ticker);
    _calleeUrl2Headers = std::move(url2Headers);
    _calleeRequireHeaders = std::move(requireHeaders);
}

// Falls back to Core when no component was given or the reference no longer yields one, so
// routines have a host.
engine::Component* LoaderCluster::ticker() const {
    if (engine::Component* t = _loaderTicker.get()) return t;
    return Core::Ensure();
}

void LoaderCluster::Load(const std::string& url, DelegateDef::calleeBytes2Void callee) {
    LoadHandle(url, std::move(callee));
}
void LoaderCluster::Load(const std::string& url, DelegateDef::calleeStrBytes2Void callee) {
    LoadHandle(url, std::move(callee));
}
void LoaderCluster::Cancel(const std::string& url, DelegateDef::calleeBytes2Void callee) {
    CancelCallee(url, Callback(std::move(callee)));
}
void LoaderCluster::Cancel(const std::string& url, DelegateDef::calleeStrBytes2Void callee) {
    CancelCallee(url, Callback(std::move(callee)));
}

void LoaderCluster::LoadHandle(const std::string& url, Callback callee) {
    if (std::find(_lstPenddingUrl.begin(), _lstPenddingUrl.end(), url) == _lstPenddingUrl.end())
        _lstPenddingUrl.push_back(url);
    auto& list = _dictCallee[url];
    // Registering an equal callback twice for one URL still gives it a single call.
    if (std::find(list.begin(), list.end(), callee) == list.end()) list.push_back(std::move(callee));
    Process();
}

void LoaderCluster::CancelCallee(const std::string& url, const Callback& callee) {
    auto it = _dictCallee.find(url);
    if (it == _dictCallee.end()) return;
    auto& list = it->second;
    auto c = std::find(list.begin(), list.end(), callee);
    if (c != list.end()) list.erase(c);
    // With no callbacks left, the URL stops waiting. A download already running is not aborted;
    // OnLoad then finds no list and calls nobody.
    if (list.empty()) {
        _dictCallee.erase(it);
        std::erase(_lstPenddingUrl, url);
    }
}

bool LoaderCluster::IsLoading(const std::string& url) const {
    return std::any_of(_lstLoader.begin(), _lstLoader.end(),
                       [&](ClusterLoader* l) { return l->url() == url; });
}

float LoaderCluster::CurProgress() const {
    // Reports the longest-running active entry only, not an average; 0 when nothing is active.
    return _lstLoader.empty() ? 0.0f : _lstLoader.front()->Progress();
}

void LoaderCluster::Process() {
    if (_lstPenddingUrl.empty() || static_cast<int>(_lstLoader.size()) >= MAX_LODER_CNT) return;
    ClusterLoader* loader;
    if (!_lstLoaderIdle.empty()) {
        loader = _lstLoaderIdle.front();
        _lstLoaderIdle.erase(_lstLoaderIdle.begin());
    } else {
        // owned_ keeps each worker for the cluster's lifetime, so the raw pointers in the active
        // and idle lists stay valid.
        owned_.push_back(std::make_unique<ClusterLoader>());
        loader = owned_.back().get();
    }
    _lstLoader.push_back(loader);
    // The URL must be set before StartLoading, which builds the request from it.
    loader->_strUrl = _lstPenddingUrl.front();
    _lstPenddingUrl.pop_front();
    loader->StartLoading(false);
}

void LoaderCluster::OnLoad(ClusterLoader* loader) {
    Bytes bytes = loader->bytes();
    std::string url = loader->url();
    // Taken out first: a callback that asks for the same URL again starts a new list.
    std::vector<Callback> callees;
    if (auto it = _dictCallee.find(url); it != _dictCallee.end()) {
        callees = std::move(it->second);
        _dictCallee.erase(it);
    }
    for (const Callback& c : callees) {
        if (auto* b = std::get_if<DelegateDef::calleeBytes2Void>(&c))
            (*b)(bytes);
        else
            std::get<DelegateDef::calleeStrBytes2Void>(c)(url, bytes);
    }
    // The worker stays in the active list during the callbacks, so a Load made inside one cannot
    // take it over. Whatever they queued can start in the Process call below.
    std::erase(_lstLoader, loader);
    _lstLoaderIdle.push_back(loader);
    Process();
}

}  // namespace foundation
