/*
 * Puts off building a bundle by running it as a routine: the first turn only asks for another, and
 * the next calls Step, which stores the result and then tells the listeners.
 */
#include "foundation/assets/AssetBundleCreateRequest.h"

#include "foundation/core/Routines.h"
#include "foundation/time/Core.h"

namespace foundation {

std::shared_ptr<AssetBundleCreateRequest> AssetBundleCreateRequest::Start(Bytes bytes) {
    auto r = std::shared_ptr<AssetBundleCreateRequest>(new AssetBundleCreateRequest());
    r->bytes_ = std::move(bytes);
    bool first = true;
    Routines::Start(
        Core::Ensure(),
        [r, first]() mutable {
            if (first) {
                first = false;
                return true;
            }
            return r->Step();
        },
        [r] { r->Step(); });
    return r;
}

bool AssetBundleCreateRequest::Step() {
    if (bytes_)
        bundle_ = AssetBundle::LoadFromMemory(*bytes_, error_);
    else
        error_ = "no bytes";
    bytes_.reset();
    // Set before the listeners run, so they see a finished request.
    done_ = true;
    // Holds the request alive should a listener drop the last other reference.
    auto keep = shared_from_this();
    completed.Invoke(this);
    return false;
}

}  // namespace foundation
