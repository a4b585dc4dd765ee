#pragma once
// A packed archive of resources, built from memory. Format (all integers little-endian):
//   "WCAB"  u32 version (1)  u32 entry count
//   per entry: u16 name length, name (UTF-8, a resource path such as "Configs/tblevel.json"),
//              u32 data length, data
// Names are unique; nothing may follow the last entry.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/core/Bytes.h"

namespace foundation {

class AssetBundle {
public:
    using Entries = std::vector<std::pair<std::string, std::vector<uint8_t>>>;

    // None with the reason in `error` when the bytes are not a bundle.
    static std::shared_ptr<AssetBundle> LoadFromMemory(const std::vector<uint8_t>& bytes, std::string& error);
    // The bytes of a bundle holding these entries.
    static std::vector<uint8_t> Pack(const Entries& entries);

    bool Contains(const std::string& name) const { return entries_.count(name) != 0; }
    std::vector<std::string> GetAllAssetNames() const;
    // None when the bundle has no such entry.
    Bytes LoadBytes(const std::string& name) const;
    std::optional<std::string> LoadText(const std::string& name) const;

private:
    std::map<std::string, Bytes> entries_;
};

}  // namespace foundation
