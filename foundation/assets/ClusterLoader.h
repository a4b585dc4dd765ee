#pragma once
// One worker of the download cluster: fetches one URL, retrying a transfer that ends without the whole
// answer up to MAX_ERROR times (four tries in all), then reports to the cluster.
#include <memory>
#include <string>

#include "foundation/core/Bytes.h"
#include "foundation/core/Routines.h"

namespace foundation {

class WebRequest;

class ClusterLoader {
public:
    ClusterLoader() = default;
    ~ClusterLoader();
    ClusterLoader(const ClusterLoader&) = delete;
    ClusterLoader& operator=(const ClusterLoader&) = delete;

    void StartLoading(bool retry);

    const std::string& url() const { return _strUrl; }
    // The answer once it arrived without failure, else null.
    Bytes bytes() const;
    float Progress() const;

private:
    friend class LoaderCluster;
    void Drop();
    void Host();
    bool Wait();

    std::string _strUrl;
    std::shared_ptr<WebRequest> _loader;
    int _errorCnt = 0;
    bool _loadFail = false;
    Routines::Id routine_ = 0;
};

}  // namespace foundation
