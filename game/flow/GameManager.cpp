/*
 * Carries progress from stored preferences through each level and back. Init selects the level's
 * data and resets coins and energy; BeginLevel then records baselines, against which LevelSoFar
 * works out the level's own figures. A level closes through GameSucceed or GameFail, which share
 * the _levelEnded latch, save first, and then raise the end event and open a window. Releasing the
 * iron ball uses up the sky material prepared by BeginLevel and fades sky and fog with a tween.
 */
#include "game/flow/GameManager.h"

#include <algorithm>
#include <any>
#include <cstdint>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Resources.h"
#include "engine/core/SaturatingInt.h"
#include "engine/core/Time.h"
#include "engine/scene3d/Material.h"
#include "engine/scene3d/RenderSettings.h"
#include "engine/tween/Tweens.h"
#include "foundation/core/LevelEvents.h"
#include "game/building/Building.h"
#include "game/config/ConfigManager.h"
#include "game/flow/IHideUIByMoveOut.h"
#include "game/flow/RemoteLevelTuning.h"
#include "game/platform/WorkPlatform.h"
#include "ui/framework/WindowExtend.h"
#include "ui/framework/WindowManager.h"

namespace Game {

using engine::PlayerPrefs;
using engine::SaturatingInt;
using ui::WindowId;
using ui::WindowManager;

namespace {
const cfg::LevelData& Level() {
    return cfg::ConfigManager::inst().CurLevelData();
}
}  // namespace

GameManager::GameManager() {
    // Progress only grows: a store read late (held by another program at start-up) must not lose it.
    for (const char* key : {DESTROY_ROOM_COUNT, LEVEL_COUNT, MAX_LAYER_COUNT})
        PlayerPrefs::SetMergeRule(key, PlayerPrefs::MergeRule::Larger);
    _totalDestroyRoomCount = PlayerPrefs::GetInt(DESTROY_ROOM_COUNT, 0);
    LevelCount = PlayerPrefs::GetInt(LEVEL_COUNT, 1);
    if (LevelCount < 1) {
        engine::Log::Warning("GameManager: stored ", LEVEL_COUNT, " ", LevelCount,
                             " is below 1; level 1 is played");
        LevelCount = 1;
    }
    // Level() reads the selected level, so the selection has to precede the hammer check below.
    cfg::ConfigManager::inst().SelectLevelNumber(LevelCount);
    // The per-process room counter starts at 0, so the stored record is what brings back a hammer
    // unlocked in an earlier run.
    if (Level().UnlockHammerLayer < PlayerPrefs::GetInt(MAX_LAYER_COUNT, 0)) IsShowHammer = true;
    Init();
}

void GameManager::SetTotalDestroyRoomCount(int value) {
    // The difference is taken before the total is overwritten: with a total of 40 and a counter of
    // 5, a value of 43 gives a counter of 8. The constructor sets the total directly, so rooms
    // from earlier runs never enter the counter.
    _curLevelDestoyRoomCount =
        SaturatingInt::Add(_curLevelDestoyRoomCount, SaturatingInt::Sub(value, _totalDestroyRoomCount));
    _totalDestroyRoomCount = value;
}

// Coins left from the previous level are replaced, not added to. The destroyed-room counter is
// deliberately absent from the resets: it runs on across levels, and the hammer unlock is tested
// against that running count.
void GameManager::Init() {
    cfg::ConfigManager::inst().SelectLevelNumber(LevelCount);
    cfg::ConfigManager::inst().SetTuning(RemoteLevelTuning::Read());
    const cfg::LevelData& level = Level();
    Coin = level.InitialCoin;
    IronBallEnergy = 0;
    IronBallMaxEnergy = level.IronBallMaxEnergy;
    if (_curLevelDestoyRoomCount >= level.UnlockHammerLayer) IsShowHammer = true;
    IncreaseAtk();
    _levelEnded = false;
}

// Bonuses are a snapshot of the total: 10 rooms give 10, 20 and 30. Later changes to the total do
// not show until this runs again.
void GameManager::IncreaseAtk() {
    const int t = _totalDestroyRoomCount;
    DrillIncreaseAtk = t;
    BombIncreaseAtk = SaturatingInt::Mul(2, t);
    HammerIncreaseAtk = SaturatingInt::Mul(3, t);
}

void GameManager::AddCoin(int value) {
    Coin = SaturatingInt::Add(Coin, value);
    // Spending does not lower this sum, so it can differ from the balance. Starting with 100,
    // earning 50 and spending 30 leaves 120 coins, while LevelSoFar reports 100 + 50 = 150 as
    // earned.
    _levelCoinsEarned = SaturatingInt::Add(_levelCoinsEarned, value);
}

void GameManager::AddIronBallEnergy(int value) {
    IronBallEnergy = SaturatingInt::Add(IronBallEnergy, value);
}

bool GameManager::TrySpendCoin(int value) {
    // A price equal to the balance is accepted and leaves 0; a refused purchase changes nothing.
    if (Coin < value) return false;
    Coin = SaturatingInt::Sub(Coin, value);
    return true;
}

float GameManager::GetProgress() const {
    Building* building = Building::inst();
    return building ? building->GetProgress() : 0.0f;
}

void GameManager::ReleaseIronBall() {
    HideMainUI();
    if (WorkPlatform* platform = WorkPlatform::inst()) platform->ReleaseIronBall();
    ChangeSkybox();
}

void GameManager::HideMainUI() {
    // The cast yields null both for a missing window and for one without the interface, so either
    // case is a no-op.
    if (auto* window = dynamic_cast<IHideUIByMoveOut*>(WindowManager::GetWindow(WindowId::GAME_MAIN).get()))
        window->HideUIByMoveOut();
}

void GameManager::PrepareSkyChange() {
    _preparedSky.to = engine::Resources::Load<engine::Material>("Materials/Skybox/Skybox_red");
    // Blending writes into a copy, which leaves the loaded material intact as the end point.
    _preparedSky.blend = _preparedSky.to ? engine::Material::Copy(*_preparedSky.to) : nullptr;
}

void GameManager::ChangeSkybox() {
    using engine::RenderSettings;
    if (!_preparedSky.to) PrepareSkyChange();  // a release outside a level scene
    // Without the target material the fog stays as it is too.
    if (!_preparedSky.to) return;
    // The tween's callbacks read the change here; the next level prepares its own apart from it.
    _changingSky = std::move(_preparedSky);
    _preparedSky = {};
    // The current look is captured before the blend material is installed; afterwards skybox()
    // would return the blend itself.
    _changingSky.from = RenderSettings::skybox();
    _changingSky.fogFrom = RenderSettings::fogColor();
    _changingSky.fogStartFrom = RenderSettings::fogStartDistance();
    _changingSky.fogEndFrom = RenderSettings::fogEndDistance();
    RenderSettings::setSkybox(_changingSky.blend);
    // The callbacks hold only this manager (kept for the process), so the tween keeps them in place.
    engine::Tweens::Float(0.0f, 1.0f, 1.5f, [this](float t) { BlendSky(t); }).OnComplete([this] {
        RenderSettings::setSkybox(_changingSky.to);
    });
}

void GameManager::BlendSky(float t) const {
    using engine::RenderSettings;
    const SkyChange& sky = _changingSky;
    const engine::Color warmFog = engine::Color::FromBytes(252, 162, 104, 255);
    // With no previous sky there is nothing to blend from: the copy shows the target at once and
    // the fog alone moves. Halfway through, a fog start of 20 has reached 50.
    if (sky.from) sky.blend->Lerp(*sky.from, *sky.to, t);
    RenderSettings::setFogColor(engine::Color::Lerp(sky.fogFrom, warmFog, engine::Mathf::Clamp01(t)));
    RenderSettings::setFogStartDistance(engine::Mathf::Lerp(sky.fogStartFrom, 80.0f, t));
    RenderSettings::setFogEndDistance(engine::Mathf::Lerp(sky.fogEndFrom, 600.0f, t));
}

void GameManager::BeginLevel() {
    _levelEnded = false;
    // The room counter is not reset per level, so its value now is the baseline for this level's
    // rooms.
    _levelStartDestroyCount = _curLevelDestoyRoomCount;
    _levelStartTime = engine::Time::time();
    _levelRoomCount = static_cast<int>(std::min<size_t>(Level().LstRoomData.size(), INT32_MAX));
    _levelRunning = true;
    // Relies on Init having set the level's initial coins already.
    _levelCoinsStart = Coin;
    _levelCoinsEarned = 0;
    PrepareSkyChange();
    foundation::LevelEvents::LEVEL_BEGIN(LevelCount);
}

float GameManager::LevelSeconds() const {
    return engine::Time::time() - _levelStartTime;
}

void GameManager::StoreLayerRecordAndHammer() {
    // The record only rises: a stored 12 becomes 15 at a count of 15 and stays 12 at a count of 9.
    // Writing to disk is left to the callers, which call Save afterwards.
    if (PlayerPrefs::GetInt(MAX_LAYER_COUNT, 0) < _curLevelDestoyRoomCount)
        PlayerPrefs::SetInt(MAX_LAYER_COUNT, _curLevelDestoyRoomCount);
    if (!IsShowHammer && _curLevelDestoyRoomCount >= Level().UnlockHammerLayer) IsShowHammer = true;
}

foundation::LevelResult GameManager::LevelSoFar() const {
    foundation::LevelResult result;
    result.level = LevelCount;
    result.outcome = _levelRunning ? "running" : "";
    result.roomsDestroyed = SaturatingInt::Sub(_curLevelDestoyRoomCount, _levelStartDestroyCount);
    result.coins = Coin;
    result.coinsEarned = SaturatingInt::Add(_levelCoinsStart, _levelCoinsEarned);
    result.seconds = engine::Time::time() - _levelStartTime;
    result.roomCount = _levelRoomCount;
    if (WorkPlatform* platform = WorkPlatform::inst()) {
        // A last hit may take the platform below zero; the result then reports 0.
        result.platformHpLeft = std::max(platform->curHp(), 0);
        result.cause = platform->deathCause();
    }
    return result;
}

void GameManager::RaiseLevelEnd(const char* outcome) {
    foundation::LevelResult result = LevelSoFar();
    // Cleared before the event goes out, so a listener that calls LevelSoFar no longer sees
    // "running".
    _levelRunning = false;
    result.outcome = outcome;
    foundation::LevelEvents::LEVEL_END(result);
}

void GameManager::SaveQuitLevel() {
    // Nothing is written before BeginLevel or after an ending, which has already saved.
    // LEVEL_COUNT is left alone, so the abandoned level is played again.
    if (!_levelRunning || _levelEnded) return;
    PlayerPrefs::SetInt(DESTROY_ROOM_COUNT, _totalDestroyRoomCount);
    StoreLayerRecordAndHammer();
    PlayerPrefs::Save();
}

void GameManager::GameSucceed() {
    // A platform that carries a room destroyer can win and lose on the same contact: the first
    // ending stands.
    if (_levelEnded) return;
    _levelEnded = true;
    bool saturated = false;
    const int next = SaturatingInt::Add(LevelCount, 1, &saturated);
    PlayerPrefs::SetInt(DESTROY_ROOM_COUNT, _totalDestroyRoomCount);
    // The level to play next: a restart after the win goes on from there.
    PlayerPrefs::SetInt(LEVEL_COUNT, next);
    StoreLayerRecordAndHammer();
    PlayerPrefs::Save();
    if (WorkPlatform* platform = WorkPlatform::inst()) platform->StopMove();
    RaiseLevelEnd("won");
    HideMainUI();
    WindowManager::Open(WindowId::LEVEL_FINISH);
    // Raised last because the end event reports LevelCount: winning level 7 stores 8 but is
    // reported as level 7. The new level's data is not selected until Init runs.
    LevelCount = next;
    if (saturated)
        engine::Log::Warning("GameManager: ", LEVEL_COUNT, " is at its largest value; it stays there");
}

void GameManager::GameFail() {
    if (_levelEnded) return;
    _levelEnded = true;
    PlayerPrefs::SetInt(DESTROY_ROOM_COUNT, _totalDestroyRoomCount);
    StoreLayerRecordAndHammer();
    PlayerPrefs::Save();
    // Copied before the end event, so the window gets the cause as it stood before listeners ran.
    const std::string cause = LevelSoFar().cause;
    RaiseLevelEnd("lost");
    HideMainUI();
    // The fail window says why.
    WindowManager::Open(WindowId::LEVEL_FAIL, {std::any(cause)});
}

void GameManager::ClearSave() {
    // Members keep their values, so a later level ending writes the current totals back.
    PlayerPrefs::DeleteAll();
    PlayerPrefs::Save();
}

}  // namespace Game
