/*
 * Loads a UI package's asset bundle and hands it on under the package's name. LoadBandle
 * lower-cases the name for the path, and once the bundle arrives AbName2PackName turns it back,
 * first through _dicSpecialKey, else by upper-casing the first letter.
 */
#include "ui/framework/UIABandleProxy.h"

#include <algorithm>
#include <cctype>

#include "foundation/assets/AssetBundle.h"
#include "foundation/assets/AsyncABLoader.h"

namespace ui {
namespace {

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

}  // namespace

bool UIABandleProxy::UseBandleMode(const std::string& /*packageName*/) const {
    return false;
}

void UIABandleProxy::LoadBandle(const std::string& packageName, UITool::BandleLoaded onBandleLoaded) {
    const std::string bundleName = Lower(packageName);
    foundation::AsyncABLoader::Load(
        UITool::UI_DIR + bundleName,
        [this, bundleName, onBandleLoaded](std::string /*path*/,
                                           std::shared_ptr<foundation::AssetBundle> bundle) {
            if (!bundle) return;
            onBandleLoaded(std::move(bundle), AbName2PackName(bundleName));
        },
        _lstFoceSync.count(packageName) != 0);
}

// LoadBandle looks the name up before lower-casing it, so the spelling here must match the request
// exactly.
void UIABandleProxy::AddFoceSyncPack(const std::string& packageName) {
    _lstFoceSync.insert(packageName);
}

void UIABandleProxy::AppendSpecialKey(const std::string& pkName) {
    _dicSpecialKey[Lower(pkName)] = pkName;
}

// "preload" becomes "Preload" unaided, but "gamemain" would become "Gamemain"; a name with further
// capitals has to be registered before its bundle arrives.
std::string UIABandleProxy::AbName2PackName(const std::string& bundleName) const {
    auto it = _dicSpecialKey.find(bundleName);
    if (it != _dicSpecialKey.end()) return it->second;
    std::string name = bundleName;
    if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    return name;
}

}  // namespace ui
