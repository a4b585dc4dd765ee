/*
 * Keeps the added packages in one process-wide list and finds packages, items and addresses by
 * walking it. Both ways of adding a package go through PackageReader and then Register, which
 * alone puts packages in the list. Object creation resolves a name or an address to a PackageItem
 * and hands that to UIObjectFactory. The list owns the packages and each package owns its items,
 * so the raw pointers given out here last only until the package is removed.
 */
#include "engine/gui/UIPackage.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/ResourcePath.h"
#include "engine/gui/GObject.h"
#include "engine/gui/PackageReader.h"
#include "engine/gui/TranslationSource.h"
#include "engine/gui/UIObjectFactory.h"

namespace engine::gui {

std::vector<std::unique_ptr<UIPackage>>& UIPackage::Registry() {
    static std::vector<std::unique_ptr<UIPackage>> packages;
    return packages;
}

UIPackage* UIPackage::AddPackage(std::string_view resourcePath) {
    // The path is compared exactly as written, before any file is looked up, so a repeated add
    // reads nothing.
    for (const auto& p : Registry())
        if (p->resourcePath_ == resourcePath) return p.get();
    const auto file = ResourcePath::Find(resourcePath, {".json"});
    if (!file) {
        Log::Error("UI package ", resourcePath, ": no such resource (", resourcePath, ".json)");
        return nullptr;
    }
    std::string error;
    // Register takes the error by reference, so it sees what Read wrote whichever argument is
    // evaluated first.
    return Register(PackageReader::Read(*file, std::string(resourcePath), error), error);
}

UIPackage* UIPackage::AddPackageFromMemory(std::string_view origin, const std::string& description,
                                           PackageFiles files) {
    std::string error;
    std::unique_ptr<UIPackage> pkg =
        PackageReader::Read(std::string(origin), description, std::move(files), error);
    // The prefix keeps this package apart from one loaded from a resource path with the same text.
    // Unlike AddPackage, adding it a second time does not return the first one: Register refuses
    // the duplicate id or name.
    if (pkg) pkg->resourcePath_ = "memory:" + std::string(origin);
    return Register(std::move(pkg), error);
}

UIPackage* UIPackage::Register(std::unique_ptr<UIPackage> pkg, const std::string& error) {
    if (!pkg) {
        Log::Error("UI package refused: ", error);
        return nullptr;
    }
    for (const auto& p : Registry()) {
        // Either match is enough to refuse, so ids and names each stay unique in the list and a
        // lookup by one of them has a single answer.
        if (p->id_ == pkg->id_ || p->name_ == pkg->name_) {
            Log::Error("UI package refused: ", pkg->file_.string(), ": package \"", pkg->name_, "\" (",
                       pkg->id_, ") is already added from ", p->file_.string());
            return nullptr;
        }
    }
    // The list holds pointers, so a package keeps its address when the vector grows.
    Registry().push_back(std::move(pkg));
    return Registry().back().get();
}

// Ids are not checked against other packages' names, so an argument that is one package's id and
// another's name removes both.
bool UIPackage::RemovePackage(std::string_view idOrName) {
    return std::erase_if(Registry(),
                         [&](const auto& p) { return p->id_ == idOrName || p->name_ == idOrName; }) > 0;
}

void UIPackage::RemoveAllPackages() {
    Registry().clear();
}

UIPackage* UIPackage::GetByName(std::string_view name) {
    for (const auto& p : Registry())
        if (p->name_ == name) return p.get();
    return nullptr;
}

const PackageItem* UIPackage::GetItem(std::string_view id) const {
    for (const auto& i : items_)
        if (i->id == id) return i.get();
    return nullptr;
}

const PackageItem* UIPackage::GetItemByName(std::string_view name) const {
    for (const auto& i : items_)
        if (i->name == name) return i.get();
    return nullptr;
}

const PackageItem* UIPackage::GetItemByURL(std::string_view url) {
    constexpr std::string_view kScheme = "ui://";
    if (url.substr(0, kScheme.size()) != kScheme) return nullptr;
    const std::string_view rest = url.substr(kScheme.size());
    // A slash selects the form by names; if that finds nothing, the form by ids is not tried.
    if (const size_t slash = rest.find('/'); slash != std::string_view::npos) {
        const UIPackage* p = GetByName(rest.substr(0, slash));
        return p ? p->GetItemByName(rest.substr(slash + 1)) : nullptr;
    }
    for (const auto& p : Registry())
        if (rest.substr(0, p->id_.size()) == p->id_)
            if (const PackageItem* i = p->GetItem(rest.substr(p->id_.size()))) return i;
    return nullptr;
}

// An empty result means the package is not added or has no such item.
std::string UIPackage::GetItemURL(std::string_view packageName, std::string_view itemName) {
    const UIPackage* p = GetByName(packageName);
    const PackageItem* i = p ? p->GetItemByName(itemName) : nullptr;
    return i ? i->url() : std::string();
}

std::shared_ptr<GObject> UIPackage::CreateObject(std::string_view packageName, std::string_view itemName) {
    const UIPackage* p = GetByName(packageName);
    if (!p) {
        Log::Warning("UI package \"", packageName, "\" is not added");
        return nullptr;
    }
    const PackageItem* i = p->GetItemByName(itemName);
    if (!i) {
        Log::Warning("UI package \"", packageName, "\" has no item \"", itemName, "\"");
        return nullptr;
    }
    return UIObjectFactory::Create(*i);
}

std::shared_ptr<GObject> UIPackage::CreateObjectFromURL(std::string_view url) {
    const PackageItem* i = GetItemByURL(url);
    if (!i) {
        Log::Warning("UI: no package item at ", url);
        return nullptr;
    }
    return UIObjectFactory::Create(*i);
}

bool UIPackage::SetStringsSource(std::string_view xml, std::string_view origin) {
    return TranslationSource::inst().LoadFromXml(xml, origin);
}

namespace {
// What a fresh process starts with, again after a process reset.
const engine::ResetWithProcess reset(&UIPackage::RemoveAllPackages);
}  // namespace

}  // namespace engine::gui
