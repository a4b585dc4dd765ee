/*
 * Answers each document request through one of two helpers: Fail gives a failed result of the type
 * the callback expects, and No gives false to the existence checks. Both hand the answer to the
 * main thread through ThirdThread. The arguments are ignored and nothing is stored.
 */
#pragma once
// The document store where none is wired: every request fails with "interface not implement"; no file
// exists.
#include "sdk/ThirdThread.h"
#include "sdk/inner/IZefFirebaseFirestore.h"

namespace ThirdInnerSdk {

class FirebaseFirestoreNoImp : public IZefFirebaseFirestore {
public:
    void SetData(const std::string&, const std::string&, const Data&, FirestoreSetOpt,
                 Callback<FirebaseFirestoreSetResult> cb) override {
        Fail(cb);
    }
    void SetData(const std::string&, const Data&, FirestoreSetOpt,
                 Callback<FirebaseFirestoreSetResult> cb) override {
        Fail(cb);
    }
    void UpdateData(const std::string&, const std::string&, const Data&,
                    Callback<FirebaseFirestoreUpdateResult> cb) override {
        Fail(cb);
    }
    void UpdateData(const std::string&, const Data&, Callback<FirebaseFirestoreUpdateResult> cb) override {
        Fail(cb);
    }
    void GetData(const std::string&, Callback<FirebaseFirestoreGetDataResult> cb) override { Fail(cb); }
    void Increment(const std::string&, const std::string&, int64_t,
                   Callback<FirebaseFirestoreIncrementResult> cb) override {
        Fail(cb);
    }
    // The callback takes a plain bool with no room for an error, so the answer is "does not
    // exist". A caller that then tries TryCreateFile gets a failure there.
    void ExistFile(const std::string&, const std::string&, Callback<bool> cb) override { No(cb); }
    void ExistFile(const std::string&, Callback<bool> cb) override { No(cb); }
    void DeleteFile(const std::string&, Callback<FirebaseFirestoreDelDataResult> cb) override { Fail(cb); }
    void TryCreateFile(const std::string&, const Data&,
                       Callback<FirebaseFirestoreTryCreateFileResult> cb) override {
        Fail(cb);
    }

private:
    // R is deduced from the callback, so one helper serves all the result types.
    template <class R>
    static void Fail(const Callback<R>& cb) {
        ThirdSdk::ThirdThread::inst().MainThreadRun(cb, NotImplemented<R>());
    }
    static void No(const Callback<bool>& cb) { ThirdSdk::ThirdThread::inst().MainThreadRun(cb, false); }
};

}  // namespace ThirdInnerSdk
