/*
 * Declares uploads, downloads, metadata and deletion by path, with each outcome delivered to a
 * callback.
 */
#pragma once
// The analytics platform's file storage.
#include <map>
#include <string>

#include "foundation/core/Bytes.h"
#include "foundation/core/Multicast.h"
#include "sdk/inner/FirebaseResults.h"

namespace ThirdInnerSdk {

class IZefFirebaseStorage {
public:
    template <class R>
    using Callback = foundation::Multicast<void(R)>;

    virtual ~IZefFirebaseStorage() = default;
    virtual void SetBucket(const std::string& bucket) = 0;
    // The bytes come by value, so an implementation can keep them while the request runs;
    // customData is only a reference and must be copied for that.
    virtual void UploadData(const std::string& path, foundation::Bytes data,
                            const std::map<std::string, std::string>& customData,
                            Callback<FirebaseStorageUploadResult> callback) = 0;
    // Check succeed first, as fileContent is also empty after a failure.
    virtual void DownloadData(const std::string& path, Callback<FirebaseStorageDownloadResult> callback) = 0;
    virtual void GetMetaData(const std::string& path,
                             Callback<FirebaseStorageGetMetaDataResult> callback) = 0;
    virtual void DeleteData(const std::string& path, Callback<FirebaseStorageDeleteDataResult> callback) = 0;
};

}  // namespace ThirdInnerSdk
