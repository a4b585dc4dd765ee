/*
 * Loads the bundled advertising configuration text and files it under RmtCfgKey::AD_CFG in the
 * dictionary of defaults. The filled optional doubles as the mark that installation is done.
 */
#include "startup/RmtCfgDef.h"

#include "engine/core/Asset.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Resources.h"
#include "startup/RmtCfgKey.h"

namespace app {

std::string RmtCfgDef::ReadAdDefaultCfg() {
    std::shared_ptr<engine::TextAsset> text = engine::Resources::Load<engine::TextAsset>(AD_CFG_RESOURCE);
    return text ? text->text() : std::string();
}

void RmtCfgDef::InitDefault() {
    // A missing resource leaves the optional unset, so a later call tries the load again.
    if (defaultCfg) return;
    std::shared_ptr<engine::TextAsset> text = engine::Resources::Load<engine::TextAsset>(AD_CFG_RESOURCE);
    if (!text) {
        engine::Log::Error("RmtCfgDef: the default ad configuration \"", AD_CFG_RESOURCE, "\" is missing");
        return;
    }
    AdCfgDefault = text->text();
    defaultCfg.emplace();
    defaultCfg->emplace(RmtCfgKey::AD_CFG, AdCfgDefault);
}

namespace {
// What a fresh process starts with, again after a process reset.
const engine::ResetWithProcess reset([] {
    // Emptying the optional also lifts the guard in InitDefault, so the next start loads the text
    // afresh.
    RmtCfgDef::defaultCfg.reset();
    RmtCfgDef::AdCfgDefault.clear();
});
}  // namespace

}  // namespace app
