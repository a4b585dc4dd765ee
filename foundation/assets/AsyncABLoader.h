#pragma once
// Asset-bundle loads by path under the streaming-assets folder: at most MaxLoadingCnt at a time, up to
// MaxRetryCnt retries, and every caller of a path joins its one load. Bundle files always pass through
// the decryption transform.
#include <deque>
#include <map>
#include <memory>
#include <string>

#include "foundation/core/DelegateDef.h"

namespace foundation {

class AssetBundleCreateRequest;

class AsyncABLoader : public std::enable_shared_from_this<AsyncABLoader> {
public:
    static constexpr int MaxLoadingCnt = 2;
    static constexpr int MaxRetryCnt = 3;
    // Told the path of a bundle that failed for good.
    static inline Multicast<void(std::string)> AnalysticError;

    // onLoaded(path, bundle or null) once the bundle exists or has failed. With foceSync the bundle is
    // built as soon as its bytes are there, instead of in a later frame.
    static void Load(const std::string& path, DelegateDef::calleeStrAB2Void onLoaded, bool foceSync);
    static int cntLoading() { return _cntLoading; }
    static size_t waitingCount() { return _lstWait4Loading.size(); }
    static bool IsRegistered(const std::string& path) { return _dictLoaders.count(path) != 0; }
    // No loader, nothing waiting, no listener.
    static void Reset();

    explicit AsyncABLoader(std::string path) : _pathAB(std::move(path)) {}
    virtual ~AsyncABLoader();

protected:
    virtual void HandleABComplete(std::shared_ptr<AssetBundle> bundle);
    virtual void Dispose();

private:
    static void ProcessLoading();
    void StartLoad();
    void OnRawByteLoaded(std::string path, Bytes bytes);
    void OnAbComplete(AssetBundleCreateRequest* request);
    void RetryOnce();
    void DropRequest();

    static inline std::map<std::string, std::shared_ptr<AsyncABLoader>> _dictLoaders;
    static inline std::deque<std::string> _lstWait4Loading;
    static inline int _cntLoading = 0;

    std::string _pathAB;
    DelegateDef::calleeStrAB2Void _calleeComplete;
    std::shared_ptr<AssetBundleCreateRequest> _request;
    int _state = 0;  // 0 created, 1 reading bytes, 2 bytes read, 3 bundle created
    bool _foce2Sync = false;
    int _cntRetry = 0;
};

}  // namespace foundation
