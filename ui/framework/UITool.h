#pragma once
// Loading and releasing UI packages by name, and conversions between world, screen and UI points.
//
// Loads are merged: while a package loads, further requests only add their callback (once per
// callee), and every callback runs in request order when it is added. Packages loaded with
// needDisposeWhenRestart false are persistent: RemoveAllPackage keeps them. Packages come from the
// resources (UI_DIR + dirOffset + name) unless an asset-bundle source is installed and asks for the
// package.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "foundation/core/Callee.h"

namespace engine::gui {
class GObject;
}
namespace foundation {
class AssetBundle;
}

namespace ui {

class UITool {
public:
    using Callback = foundation::Callee<void()>;
    using BandleLoaded =
        std::function<void(std::shared_ptr<foundation::AssetBundle> bundle, std::string packageName)>;
    using UseBandleMode = std::function<bool(const std::string& packageName)>;
    using LoadBandle = std::function<void(const std::string& packageName, BandleLoaded onLoaded)>;

    static inline std::string UI_DIR = "UI/";

    static void Init4ABMode(UseBandleMode calleeUseBandle, LoadBandle calleeLoadBandle);
    static void LoadUIPackage(const std::string& packageName, bool needDisposeWhenRestart);
    static void LoadUIPackage(const std::string& packageName, Callback onComplete,
                              bool needDisposeWhenRestart, const std::string& dirOffset);
    static bool HasLoaded(const std::string& packageName);
    static bool IsPersistent(const std::string& packageName);
    static void RemovePackage(const std::string& packageName);
    // Every package that is not persistent.
    static void RemoveAllPackage();
    // Nothing loaded or loading, no bundle mode: the state before Init4ABMode.
    static void Reset();

    // Window pixels, origin top left; z is the distance in front of the main camera. A point behind the
    // camera is mirrored. Zero without a main camera.
    static engine::Vector3 WorldPosToUIGlobalPos(engine::Vector3 worldPos);
    static engine::Vector2 WorldPosToUILocalPos(const engine::gui::GObject& component,
                                                engine::Vector3 worldPos);
    static engine::Vector3 UIGlobalPosToWorldPos(engine::Vector2 uiGlobalPos, float cameraForwardZ);
    static engine::Vector3 UILocalPosToWorldPos(const engine::gui::GObject& component,
                                                engine::Vector2 uiLocalPos, float cameraForwardZ);

private:
    static void OnPackBandleLoaded(const std::shared_ptr<foundation::AssetBundle>& bundle,
                                   std::string packName);
    static void OnPackAdded(const std::string& packageName, bool added);

    static inline std::vector<std::string> _lstPackAdded, _lstPackPersistence;
    static inline std::map<std::string, std::vector<Callback>> _dicLoadingCallBack;
    static inline UseBandleMode _calleeUseBandleMode;
    static inline LoadBandle _calleeLoadBandle;
};

}  // namespace ui
