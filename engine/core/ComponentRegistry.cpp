#include "engine/core/ComponentRegistry.h"

#include <map>

#include "engine/core/Check.h"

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
    auto [it, inserted] = Table().emplace(name, std::move(e));
    // Two types under one name: templates would build whichever registered first.
    return ENGINE_CHECK(inserted, "a component type registered twice under one name");
}

const ComponentRegistry::Entry* ComponentRegistry::Find(const std::string& name) {
    auto it = Table().find(name);
    return it == Table().end() ? nullptr : &it->second;
}

}  // namespace engine
