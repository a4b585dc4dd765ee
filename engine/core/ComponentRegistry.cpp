/*
 * Keeps a process-wide map from type names to factories and hook masks, filled by static
 * initializers and searched by name.
 */
#include "engine/core/ComponentRegistry.h"

#include <map>

#include "engine/core/Log.h"

namespace engine {
namespace {
std::map<std::string, ComponentRegistry::Entry>& Table() {
    // Created on first use, so registrations work in whatever order the .cpp files initialize
    // their statics.
    static std::map<std::string, ComponentRegistry::Entry> t;
    return t;
}
}  // namespace

bool ComponentRegistry::Add(const std::string& name, Entry e) {
    // emplace keeps the existing entry, so the first registration of a name wins.
    auto [it, inserted] = Table().emplace(name, std::move(e));
    if (!inserted) Log::Error("component type registered twice: ", name);
    return inserted;
}

const ComponentRegistry::Entry* ComponentRegistry::Find(const std::string& name) {
    auto it = Table().find(name);
    return it == Table().end() ? nullptr : &it->second;
}

}  // namespace engine
