/*
 * Answers each database request with a failed result of that request's own type, handed to the
 * main thread through ThirdThread. Paths and values are ignored and nothing is kept, so a SetValue
 * followed by a GetValue fails twice.
 */
#pragma once
// The database where none is wired: every request fails with "interface not implement".
#include "sdk/ThirdThread.h"
#include "sdk/inner/IZefFirebaseDatabase.h"

namespace ThirdInnerSdk {

class FirebaseDatabaseNoImp : public IZefFirebaseDatabase {
public:
    void SetValue(const std::string&, const std::string&,
                  foundation::Multicast<void(FirebaseDatabaseSetResult)> cb) override {
        ThirdSdk::ThirdThread::inst().MainThreadRun(cb, NotImplemented<FirebaseDatabaseSetResult>());
    }
    void SetJsonRawValue(const std::string&, const std::string&,
                         foundation::Multicast<void(FirebaseDatabaseSetResult)> cb) override {
        ThirdSdk::ThirdThread::inst().MainThreadRun(cb, NotImplemented<FirebaseDatabaseSetResult>());
    }
    void GetValue(const std::string&, foundation::Multicast<void(FirebaseDatabaseGetResult)> cb) override {
        ThirdSdk::ThirdThread::inst().MainThreadRun(cb, NotImplemented<FirebaseDatabaseGetResult>());
    }
    // No local counter stands in for the stored one, so a caller must not count the amount as
    // added.
    void Increment(const std::string&, int64_t,
                   foundation::Multicast<void(FirebaseDatabaseIncResult)> cb) override {
        ThirdSdk::ThirdThread::inst().MainThreadRun(cb, NotImplemented<FirebaseDatabaseIncResult>());
    }
};

}  // namespace ThirdInnerSdk
