/*
 * Declares the sign-in calls and the queries about the signed-in user, so that callers depend on
 * this interface and not on a particular implementation.
 */
#pragma once
// Sign-in of the analytics platform.
#include <string>
#include <vector>

#include "foundation/core/Multicast.h"
#include "sdk/inner/FirebaseResults.h"

namespace ThirdInnerSdk {

class IZefFirebaseAuth {
public:
    using Callback = foundation::Multicast<void(FirebaseAuthResult)>;
    // Virtual so that deleting through the interface runs the implementation's own destructor.
    virtual ~IZefFirebaseAuth() = default;
    virtual void Update() = 0;
    virtual bool LoggedIn() = 0;
    virtual std::string GetDisplayName() = 0;
    virtual std::string GetUserId() = 0;
    virtual std::string GetUserEmail() = 0;
    virtual bool EmailVerified() = 0;
    virtual std::string GetUserPhotoUrl() = 0;
    virtual std::string GetUserToken() = 0;
    virtual std::string GetProviderId() = 0;
    virtual bool HasProvider(const std::string& id) = 0;
    virtual std::vector<std::string> GetProviderIds() = 0;
    // The sign-in calls return nothing; success or failure is known only from the
    // FirebaseAuthResult given to the callback.
    virtual void SignInAnonymous(Callback callback) = 0;
    virtual void SignInWithGoogle(const std::string& idToken, const std::string& accessToken,
                                  Callback callback) = 0;
    virtual void SignInWithApple(const std::string& idToken, const std::string& rawNonce,
                                 Callback callback) = 0;
    virtual void SignOut() = 0;
};

}  // namespace ThirdInnerSdk
