/*
 * Declares the document operations, each of which answers through a callback. Writes take a map of
 * field names to std::any, and reads give back the same map type in dicData, so a document that
 * was read can be passed on to SetData or UpdateData.
 */
#pragma once
// The analytics platform's document store. Documents are addressed by collection and document name,
// or by one path.
#include <any>
#include <map>
#include <string>

#include "foundation/core/Multicast.h"
#include "sdk/inner/FirebaseResults.h"

namespace ThirdInnerSdk {

// The std::any values must be read with the exact type they were stored as: an int is not found by
// a cast to int64_t.
class IZefFirebaseFirestore {
public:
    using Data = std::map<std::string, std::any>;
    template <class R>
    using Callback = foundation::Multicast<void(R)>;

    virtual ~IZefFirebaseFirestore() = default;
    virtual void SetData(const std::string& collection, const std::string& document, const Data& data,
                         FirestoreSetOpt opt, Callback<FirebaseFirestoreSetResult> callback) = 0;
    // The overloads differ in the number of arguments, five with collection and document, four
    // with a path.
    virtual void SetData(const std::string& path, const Data& data, FirestoreSetOpt opt,
                         Callback<FirebaseFirestoreSetResult> callback) = 0;
    virtual void UpdateData(const std::string& collection, const std::string& document, const Data& data,
                            Callback<FirebaseFirestoreUpdateResult> callback) = 0;
    virtual void UpdateData(const std::string& path, const Data& data,
                            Callback<FirebaseFirestoreUpdateResult> callback) = 0;
    virtual void GetData(const std::string& path, Callback<FirebaseFirestoreGetDataResult> callback) = 0;
    virtual void Increment(const std::string& path, const std::string& field, int64_t value,
                           Callback<FirebaseFirestoreIncrementResult> callback) = 0;
    // Answers a plain bool, with no error code or message beside it.
    virtual void ExistFile(const std::string& collection, const std::string& document,
                           Callback<bool> callback) = 0;
    virtual void ExistFile(const std::string& path, Callback<bool> callback) = 0;
    virtual void DeleteFile(const std::string& path, Callback<FirebaseFirestoreDelDataResult> callback) = 0;
    // The result has isCreate apart from succeed, so callers should look at both.
    virtual void TryCreateFile(const std::string& path, const Data& data,
                               Callback<FirebaseFirestoreTryCreateFileResult> callback) = 0;
};

}  // namespace ThirdInnerSdk
