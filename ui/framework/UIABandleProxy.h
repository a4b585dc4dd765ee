#pragma once
// The asset-bundle source of UI packages, for a build that installs it with UITool::Init4ABMode: a
// package's bundle is UI_DIR + its lower-case name; the arriving bundle is reported under the
// package's own name (registered with AppendSpecialKey, else the bundle name with its first letter
// upper-cased).
#include <map>
#include <memory>
#include <set>
#include <string>

#include "foundation/core/SingletonBase.h"
#include "ui/framework/UITool.h"

namespace ui {

class UIABandleProxy : public foundation::SingletonBase<UIABandleProxy> {
    friend class foundation::SingletonBase<UIABandleProxy>;

public:
    void Init() {}
    // No package of this product comes from a bundle.
    bool UseBandleMode(const std::string& packageName) const;
    void LoadBandle(const std::string& packageName, UITool::BandleLoaded onBandleLoaded);
    // The bundle of this package is built as soon as its bytes are there.
    void AddFoceSyncPack(const std::string& packageName);
    void AppendSpecialKey(const std::string& pkName);
    std::string AbName2PackName(const std::string& bundleName) const;

private:
    UIABandleProxy() = default;
    std::set<std::string> _lstFoceSync;
    std::map<std::string, std::string> _dicSpecialKey;
};

}  // namespace ui
