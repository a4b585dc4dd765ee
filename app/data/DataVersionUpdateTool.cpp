/*
 * Runs the registered upgrade steps in ascending number order and records progress in PlayerPrefs.
 * Steps must be added before DoDataUpdate or OnFirstLogin is called, as both use the list as it
 * stands then.
 */
#include "app/data/DataVersionUpdateTool.h"

#include <algorithm>

#include "app/data/PrefsDef.h"
#include "engine/core/PlayerPrefs.h"

namespace app {

using engine::PlayerPrefs;

void DataVersionUpdateTool::AddStep(int number, foundation::DelegateDef::calleeVoid step) {
    std::vector<UpdateStruct>& steps = inst()._lstUpdateStructs;
    // upper_bound places a step behind those with an equal number. Of two steps numbered 3,
    // DoDataUpdate then skips the second, because version is already 3.
    auto at = std::upper_bound(steps.begin(), steps.end(), number,
                               [](int n, const UpdateStruct& u) { return n < u._number; });
    steps.insert(at, UpdateStruct{number, std::move(step)});
}

void DataVersionUpdateTool::DoDataUpdate() {
    if (!PlayerPrefs::HasKey(PrefsDef::DATA_UPDATE_VERSION))
        PlayerPrefs::SetInt(PrefsDef::DATA_UPDATE_VERSION, DefaultNumber);
    int version = PlayerPrefs::GetInt(PrefsDef::DATA_UPDATE_VERSION, DefaultNumber);
    // A copy: a step may register further steps.
    std::vector<UpdateStruct> steps = _lstUpdateStructs;
    for (const UpdateStruct& s : steps) {
        if (version >= s._number) continue;
        s._func();
        version = s._number;
        // With 2 stored and steps 1, 2 and 3, only step 3 runs.
        PlayerPrefs::SetInt(PrefsDef::DATA_UPDATE_VERSION, version);
    }
}

void DataVersionUpdateTool::OnFirstLogin() {
    PlayerPrefs::SetInt(PrefsDef::DATA_UPDATE_VERSION,
                        _lstUpdateStructs.empty() ? DefaultNumber : _lstUpdateStructs.back()._number);
}

}  // namespace app
