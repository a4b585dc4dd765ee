#pragma once
// The queue of web requests: at most MAX_LODER_CNT at a time, callbacks merged per URL (each held once)
// and called in the order they were added, with the bytes or null on failure. The requests are polled by
// routines on the ticker given to Init (the library's Core when there is none, or when it goes away).
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Object.h"
#include "foundation/core/DelegateDef.h"
#include "foundation/core/SingletonBase.h"

namespace engine {
class Component;
}

namespace foundation {

class ClusterLoader;

class LoaderCluster : public SingletonBase<LoaderCluster> {
    friend class SingletonBase<LoaderCluster>;

public:
    using calleeUrl2Headers = Multicast<std::map<std::string, std::string>(std::string)>;
    using calleeRequireHeaders = Multicast<bool(std::string)>;
    static constexpr int MAX_LODER_CNT = 2;
    static constexpr int MAX_ERROR = 3;

    void Init(engine::Component* ticker, calleeUrl2Headers url2Headers, calleeRequireHeaders requireHeaders);
    void Load(const std::string& url, DelegateDef::calleeBytes2Void callee);
    void Load(const std::string& url, DelegateDef::calleeStrBytes2Void callee);
    void Cancel(const std::string& url, DelegateDef::calleeBytes2Void callee);
    void Cancel(const std::string& url, DelegateDef::calleeStrBytes2Void callee);
    bool IsLoading(const std::string& url) const;
    float CurProgress() const;

    // Longest time one try may take, so that a stalled server cannot hold a slot for ever.
    void SetRequestTimeout(double seconds) { requestTimeout_ = seconds; }
    double requestTimeout() const { return requestTimeout_; }
    size_t activeCount() const { return _lstLoader.size(); }
    size_t pendingCount() const { return _lstPenddingUrl.size(); }

private:
    friend class ClusterLoader;
    using Callback = std::variant<DelegateDef::calleeBytes2Void, DelegateDef::calleeStrBytes2Void>;
    LoaderCluster();
    ~LoaderCluster();
    void LoadHandle(const std::string& url, Callback callee);
    void CancelCallee(const std::string& url, const Callback& callee);
    void Process();
    void OnLoad(ClusterLoader* loader);
    engine::Component* ticker() const;

    std::map<std::string, std::vector<Callback>> _dictCallee;
    std::vector<ClusterLoader*> _lstLoader;
    std::vector<ClusterLoader*> _lstLoaderIdle;
    std::deque<std::string> _lstPenddingUrl;
    std::vector<std::unique_ptr<ClusterLoader>> owned_;
    double requestTimeout_ = 60;

    static inline engine::Ref<engine::Component> _loaderTicker;
    static inline calleeUrl2Headers _calleeUrl2Headers;
    static inline calleeRequireHeaders _calleeRequireHeaders;
};

}  // namespace foundation
