/*
 * Answers each storage request with a failed result of the type its callback expects, delivered
 * through ThirdThread's main-thread hand-off.
 */
#pragma once
// File storage where none is wired: every request fails with "interface not implement".
#include "sdk/ThirdThread.h"
#include "sdk/inner/IZefFirebaseStorage.h"

namespace ThirdInnerSdk {

class FirebaseStorageNoImp : public IZefFirebaseStorage {
public:
    void SetBucket(const std::string&) override {}
    void UploadData(const std::string&, foundation::Bytes, const std::map<std::string, std::string>&,
                    Callback<FirebaseStorageUploadResult> cb) override {
        // The data is dropped; nothing is kept for a later try.
        Fail(cb);
    }
    void DownloadData(const std::string&, Callback<FirebaseStorageDownloadResult> cb) override { Fail(cb); }
    void GetMetaData(const std::string&, Callback<FirebaseStorageGetMetaDataResult> cb) override { Fail(cb); }
    void DeleteData(const std::string&, Callback<FirebaseStorageDeleteDataResult> cb) override { Fail(cb); }

private:
    // R is deduced from the callback, so a new request type needs no code here as long as its
    // result has succeed, errCode and errMsg.
    template <class R>
    static void Fail(const Callback<R>& cb) {
        ThirdSdk::ThirdThread::inst().MainThreadRun(cb, NotImplemented<R>());
    }
};

}  // namespace ThirdInnerSdk
