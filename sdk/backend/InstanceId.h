#pragma once
// This installation's analytics id: 32 random hexadecimal digits made on the first run and kept in
// `<data>/instance_id`. Thread-safe.
#include <string>

namespace ThirdInnerSdk {

class InstanceId {
public:
    static std::string Get();
    // Whether Get made the id in this process (the installation's first run).
    static bool MadeThisRun();
    // Forgets the id read (tests that change the data folder).
    static void Reset();
};

}  // namespace ThirdInnerSdk
