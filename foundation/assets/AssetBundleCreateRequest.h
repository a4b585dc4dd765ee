#pragma once
// Builds a bundle from memory in a later frame (the way a large bundle would be built off the frame),
// then reports through `completed`.
#include <memory>
#include <string>

#include "foundation/assets/AssetBundle.h"
#include "foundation/core/Multicast.h"

namespace foundation {

class AssetBundleCreateRequest : public std::enable_shared_from_this<AssetBundleCreateRequest> {
public:
    static std::shared_ptr<AssetBundleCreateRequest> Start(Bytes bytes);

    bool isDone() const { return done_; }
    // The bundle, or null when the bytes were not a bundle (see error()).
    const std::shared_ptr<AssetBundle>& assetBundle() const { return bundle_; }
    const std::string& error() const { return error_; }
    Multicast<void(AssetBundleCreateRequest*)> completed;

private:
    AssetBundleCreateRequest() = default;
    bool Step();

    Bytes bytes_;
    bool done_ = false;
    std::shared_ptr<AssetBundle> bundle_;
    std::string error_;
};

}  // namespace foundation
