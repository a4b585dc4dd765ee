/*
 * Declares a database addressed by path, in which each request reports through a callback carrying
 * its own result type.
 */
#pragma once
// The analytics platform's realtime database.
#include <cstdint>
#include <string>

#include "foundation/core/Multicast.h"
#include "sdk/inner/FirebaseResults.h"

namespace ThirdInnerSdk {

class IZefFirebaseDatabase {
public:
    virtual ~IZefFirebaseDatabase() = default;
    virtual void SetValue(const std::string& path, const std::string& value,
                          foundation::Multicast<void(FirebaseDatabaseSetResult)> callback) = 0;
    virtual void SetJsonRawValue(const std::string& path, const std::string& jsonValue,
                                 foundation::Multicast<void(FirebaseDatabaseSetResult)> callback) = 0;
    // Check succeed before using value: it starts as an empty string, so a failed read looks like
    // an empty entry.
    virtual void GetValue(const std::string& path,
                          foundation::Multicast<void(FirebaseDatabaseGetResult)> callback) = 0;
    // The same holds here, where the result's value starts at 0.
    virtual void Increment(const std::string& path, int64_t value,
                           foundation::Multicast<void(FirebaseDatabaseIncResult)> callback) = 0;
};

}  // namespace ThirdInnerSdk
