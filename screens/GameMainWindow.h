#pragma once
// The heads-up display of a level (GAME_MAIN): the coin counter's roll, the destruction progress bar,
// the three buy-worker buttons and the iron-ball button. Reads GameManager every frame and writes
// back only purchases and the ball's release. Escape asks whether to quit.
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "game/config/Enums.h"
#include "game/flow/IHideUIByMoveOut.h"
#include "game/flow/IReleaseIronBall.h"
#include "screens/CoinRewardEffect.h"
#include "ui/framework/WindowExtend.h"

namespace foundation {
struct LevelResult;
}  // namespace foundation

namespace UI::GameMain {
class UIGameMainFrame;
class UIbtnBuy;
class UIcomProgressBar;
}  // namespace UI::GameMain

namespace Game {

class BtnIronBall;
class QuitConfirm;
class SoundSwitch;
class TutorialHand;

class GameMainWindow : public ui::WindowExtend, public IHideUIByMoveOut, public IReleaseIronBall {
public:
    // Coins per second of the counter's roll.
    static constexpr int PRE_SEC_COIN_CHANGE_COUNT = 500;

    explicit GameMainWindow(const std::vector<std::any>& values = {});
    ~GameMainWindow() override;

    void Dispose() override;

    void BuyWorker(EnumWorkerType workerType, int price);
    void UpdateBtnState();
    // Presses the iron-ball button; the ball goes when the press ends.
    void ReleaseIronBall() override;
    void HideUIByMoveOut() override;

    // One frame of the counter's roll from `shown` towards `coin`, `deltaTime` seconds long.
    static int RollCoinCount(int shown, int coin, float deltaTime, int perSecond = PRE_SEC_COIN_CHANGE_COUNT);

    // The progress image's height for a progress value, clamped to [0, 1].
    static float ProgressBarHeight(float maxHeight, float progress) {
        return maxHeight * engine::Mathf::Clamp01(progress);
    }

    const std::shared_ptr<UI::GameMain::UIGameMainFrame>& uiPanel() const { return _uiPanel; }
    BtnIronBall* btnIronBall() const { return _btnIronBall.get(); }
    bool isAskingToQuit() const;
    QuitConfirm* quitConfirm() const { return _quitConfirm.get(); }
    // The M and S keys and their sign; made on the first frame.
    SoundSwitch* soundSwitch() const { return _soundSwitch.get(); }
    TutorialHand* tutorialHand() const { return _tutorialHand.get(); }

protected:
    void OnUpdate() override;
    void OnInit() override;
    void OnShown() override;

private:
    // Whether the platform would take the worker a purchase brings.
    static bool HasPlaceFor(EnumWorkerType workerType);
    void ShowIronBallWhenCharged(bool charged);
    void UpdateTutorialHand(float deltaTime);
    // A destroyed room's coins: a "+N" where it was and coins flying into the counter.
    void OnRoomPaid(engine::Vector3 worldPos, int coins);
    void OnLevelEnd(const foundation::LevelResult& result);

    std::shared_ptr<UI::GameMain::UIGameMainFrame> _uiPanel;
    std::vector<int> _lstBtnBuyPrice;
    std::shared_ptr<UI::GameMain::UIbtnBuy> _btnBuy_1, _btnBuy_2, _btnBuy_3;
    std::unique_ptr<BtnIronBall> _btnIronBall;
    std::shared_ptr<UI::GameMain::UIcomProgressBar> _comProgress;
    int _preSecCoinChangeCount = PRE_SEC_COIN_CHANGE_COUNT;
    int _coinCount = 0;
    float _progressMaxHeight = 0;
    bool _ironBallShown = false;
    bool _isMovedOut = false;  // the display has been moved out, for the rest of the level
    std::unique_ptr<QuitConfirm> _quitConfirm;
    std::unique_ptr<SoundSwitch> _soundSwitch;
    std::unique_ptr<TutorialHand> _tutorialHand;
    CoinRewardEffect _coinReward;
};

}  // namespace Game
