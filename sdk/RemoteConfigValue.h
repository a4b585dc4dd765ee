#pragma once
// An in-app default of a remote-configuration key.
#include <cstdint>
#include <map>
#include <string>
#include <variant>

namespace ThirdSdk {

using RemoteConfigValue = std::variant<std::string, int64_t, double, bool>;
using RemoteConfigDict = std::map<std::string, RemoteConfigValue>;

}  // namespace ThirdSdk
