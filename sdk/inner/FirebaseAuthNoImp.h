/*
 * Stands in for a sign-in service: the queries answer at once with false or empty values, and the
 * three sign-in calls share Fail, which passes a failed result to the callback. As no user is ever
 * signed in, SignOut and Update have nothing to do.
 */
#pragma once
// Sign-in where none is wired: empty answers, and every sign-in fails with "interface not implement".
#include "sdk/ThirdThread.h"
#include "sdk/inner/IZefFirebaseAuth.h"

namespace ThirdInnerSdk {

class FirebaseAuthNoImp : public IZefFirebaseAuth {
public:
    void Update() override {}
    bool LoggedIn() override { return false; }
    std::string GetDisplayName() override { return ""; }
    std::string GetUserId() override { return ""; }
    std::string GetUserEmail() override { return ""; }
    bool EmailVerified() override { return false; }
    std::string GetUserPhotoUrl() override { return ""; }
    std::string GetUserToken() override { return ""; }
    std::string GetProviderId() override { return ""; }
    bool HasProvider(const std::string&) override { return false; }
    std::vector<std::string> GetProviderIds() override { return {}; }
    void SignInAnonymous(Callback callback) override { Fail(callback); }
    void SignInWithGoogle(const std::string&, const std::string&, Callback callback) override {
        Fail(callback);
    }
    void SignInWithApple(const std::string&, const std::string&, Callback callback) override {
        Fail(callback);
    }
    void SignOut() override {}

private:
    // The result goes through ThirdThread, so the callback gets it on the main thread, whichever
    // thread asked for the sign-in. Callers need no special case for a missing service.
    static void Fail(const Callback& callback) {
        ThirdSdk::ThirdThread::inst().MainThreadRun(callback, NotImplemented<FirebaseAuthResult>());
    }
};

}  // namespace ThirdInnerSdk
