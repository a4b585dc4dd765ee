#pragma once
// The gameplay state that outlives a level: coins, iron-ball energy, the level number, the workers'
// damage bonuses, the destroyed-room counters and the hammer unlock; the level's win and fail.
//
// Created on first use and kept for the process. Progress is stored in the preferences at the end of
// each level and when the game quits during one ("DestroyRoomCount", "MaxLayerCount"; "LevelCount" is
// the level to play next).
#include <memory>

#include "engine/core/Math.h"
#include "foundation/core/LevelEvents.h"
#include "foundation/core/SingletonBase.h"

namespace engine {
class Material;
}  // namespace engine

namespace Game {

class GameManager : public foundation::SingletonBase<GameManager> {
public:
    static constexpr const char* DESTROY_ROOM_COUNT = "DestroyRoomCount";
    static constexpr const char* LEVEL_COUNT = "LevelCount";
    static constexpr const char* MAX_LAYER_COUNT = "MaxLayerCount";

    // Reads the stored progress and prepares the first level. Public so that a restart can be
    // modelled; the game itself uses inst().
    GameManager();

    int Coin = 0;
    int IronBallEnergy = 0;
    int IronBallMaxEnergy = 0;
    int LevelCount = 1;
    int DrillIncreaseAtk = 0;
    int BombIncreaseAtk = 0;
    int HammerIncreaseAtk = 0;
    // No rule assigns these two; they stay 0.
    int SlingshotIncreaseAtk = 0;
    int ChainSawIncreaseAtk = 0;
    // Once true it stays true for the process.
    bool IsShowHammer = false;

    int TotalDestroyRoomCount() const { return _totalDestroyRoomCount; }
    // Moves the per-process counter by the same delta.
    void SetTotalDestroyRoomCount(int value);
    // Rooms destroyed since this manager was created.
    int CurLevelDestoyRoomCount() const { return _curLevelDestoyRoomCount; }

    // Prepares the state for a new level (coins, energy, hammer unlock, bonuses).
    void Init();
    void IncreaseAtk();
    void AddCoin(int value);
    void AddIronBallEnergy(int value);
    bool TrySpendCoin(int value);
    // Destruction progress of the building; 0 without one.
    float GetProgress() const;

    void ReleaseIronBall();
    // The sky turns red over 1.5 s, the fog warm and far.
    void ChangeSkybox();

    // A level scene started: raises the level's start (foundation::LevelEvents) and prepares the sky's
    // change at the ball's release, so that the release loads and copies nothing.
    void BeginLevel();
    // Called through the one-second timers of the building (win) and the work platform (fail).
    void GameSucceed();
    void GameFail();
    bool levelEnded() const { return _levelEnded; }
    // Game seconds since the level began.
    float LevelSeconds() const;
    // The game quits: the rooms of a level still running count as on a loss.
    void SaveQuitLevel();
    // The figures of the current level so far (outcome "running" while it runs).
    foundation::LevelResult LevelSoFar() const;
    // Deletes every stored preference of the app (a development aid).
    void ClearSave();

private:
    // The main game window (GAME_MAIN) moves its display out of view.
    static void HideMainUI();
    void StoreLayerRecordAndHammer();
    void RaiseLevelEnd(const char* outcome);
    void PrepareSkyChange();
    void BlendSky(float t) const;

    // The sky a release turns to, and the copy blended into it, made with the level.
    struct SkyChange {
        std::shared_ptr<engine::Material> from, to, blend;
        engine::Color fogFrom;
        float fogStartFrom = 0, fogEndFrom = 0;
    };
    SkyChange _preparedSky, _changingSky;

    int _totalDestroyRoomCount = 0;
    int _curLevelDestoyRoomCount = 0;
    int _levelStartDestroyCount = 0;
    float _levelStartTime = 0;
    int _levelRoomCount = 0;
    int _levelCoinsStart = 0;
    int _levelCoinsEarned = 0;
    bool _levelEnded = false;
    // From the level's start to its end: a level that can still be quit.
    bool _levelRunning = false;
};

}  // namespace Game
