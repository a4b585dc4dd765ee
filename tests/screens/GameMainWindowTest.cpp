/*
 * Tests the main display of a level: coin roll, progress bar, buy buttons, iron ball button, quit
 * question and sound keys. Most cases open the window through WindowManager, change GameManager or
 * press a key, run frames with Tick and then read the panel. The window follows the shared state
 * during frames, so a Tick belongs between a change and its check. GameManager, PlayerPrefs, Input
 * and Time are shared by the whole process.
 */
#include <gtest/gtest.h>

#include "ScreensWorld.h"
#include "engine/core/Application.h"
#include "engine/core/Input.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/gui/GRoot.h"
#include "engine/gui/Transition.h"
#include "foundation/audio/SoundTool.h"
#include "game/flow/GameManager.h"
#include "game/platform/WorkPlatform.h"
#include "screens/BtnIronBall.h"
#include "screens/GameMain/UIGameMainFrame.h"
#include "screens/GameMainWindow.h"
#include "screens/QuitConfirm.h"
#include "screens/SoundSwitch.h"
#include "ui/framework/WindowManager.h"
#include "ui/localisation/LangueModel.h"

using Game::GameMainWindow;
using Game::GameManager;
using ui::WindowId;
using ui::WindowManager;

namespace {
class GameMainWindowTest : public ScreensWorld {
protected:
    // Expects exactly one main window after opening, so a test that opens it again has to close
    // the earlier one first. The returned reference does not keep the window alive.
    GameMainWindow& OpenHud() {
        WindowManager::Open(WindowId::GAME_MAIN);
        auto windows = WindowManager::GetWindows<GameMainWindow>(WindowId::GAME_MAIN);
        EXPECT_EQ(windows.size(), 1u);
        return *windows.front();
    }
    const cfg::LevelData& Level() const { return cfg::ConfigManager::inst().CurLevelData(); }
};

// Feeds each result of RollCoinCount back in as the next start and collects the values until the
// target is reached. Equal start and target give an empty list.
std::vector<int> Roll(int from, int to, float dt) {
    std::vector<int> shown;
    // The cap of 100 values ends the loop if the roll stalls or steps past its target, so the test
    // fails instead of hanging.
    for (int v = from; v != to && shown.size() < 100;)
        shown.push_back(v = GameMainWindow::RollCoinCount(v, to, dt));
    return shown;
}
}  // namespace

TEST(CoinRollTest, ClimbsAndFallsAtFiveHundredCoinsASecond) {
    // At 60 frames a second, 500 / 60 = 8.33 is cut to 8 coins a frame, so 56 is followed by 57
    // and not 64. With dt 0.001 the share is half a coin, which would round down to 0 and never
    // arrive, hence the minimum step of 1.
    struct Case {
        const char* what;
        int from, to;
        float dt;
        std::vector<int> shown;
    } cases[] = {
        {"0 to 57 at 60 fps: 8 a frame, exact on the 8th", 0, 57, 1.0f / 60, {8, 16, 24, 32, 40, 48, 56, 57}},
        {"a purchase of 40: down 8 a frame, the remainder in one step",
         57,
         17,
         1.0f / 60,
         {49, 41, 33, 25, 17}},
        {"a tiny frame still climbs by one", 0, 3, 0.001f, {1, 2, 3}},
        {"a tiny frame still falls by one", 10, 7, 0.001f, {9, 8, 7}},
        {"a drop smaller than a frame's roll goes at once", 10, 7, 1.0f / 60, {7}},
    };
    for (const Case& c : cases) EXPECT_EQ(Roll(c.from, c.to, c.dt), c.shown) << c.what;
}

TEST(ProgressBarTest, ProgressIsClampedToTheBar) {
    struct Case {
        float progress, height;
    } cases[] = {{-0.5f, 0}, {0, 0}, {0.25f, 100}, {1, 400}, {1.7f, 400}};
    for (Case c : cases)
        EXPECT_FLOAT_EQ(GameMainWindow::ProgressBarHeight(400, c.progress), c.height) << c.progress;
}

TEST_F(GameMainWindowTest, ShowsThePricesAndGreysAButtonOneCoinShortOfItsPrice) {
    GameManager& gm = GameManager::inst();
    gm.IsShowHammer = true;
    GameMainWindow& hud = OpenHud();
    const auto& frame = *hud.uiPanel();
    const int price = Level().LstCommodity[0].Price;
    EXPECT_EQ(frame.btnBuyWorker_1->comPrice->txtCoinCount->text(), std::to_string(price));
    EXPECT_EQ(frame.btnBuyWorker_1->imgIcon->url(), Level().LstCommodity[0].IconUrl);

    gm.Coin = price;
    Tick();
    EXPECT_FALSE(frame.btnBuyWorker_1->grayed());
    EXPECT_TRUE(frame.btnBuyWorker_1->touchable());
    // One coin short is the edge of the price test: coins equal to the price must still buy, so
    // the comparison has to include equality.
    gm.Coin = price - 1;
    Tick();
    EXPECT_TRUE(frame.btnBuyWorker_1->grayed());
    Tap(*frame.btnBuyWorker_1);
    EXPECT_EQ(gm.Coin, price - 1);  // a greyed button takes no touch
    gm.Coin = price;
    Tick();
    Tap(*frame.btnBuyWorker_1);
    EXPECT_EQ(gm.Coin, 0);  // spending exactly the coins leaves none
    // The button must be back at full size after the tap, with no press scaling left on it.
    EXPECT_FLOAT_EQ(frame.btnBuyWorker_1->scaleX(), 1);
}

TEST_F(GameMainWindowTest, TheBombButtonGreysOnceTheDeckHasNoFreeStandAndKeepsTheCoins) {
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Game"));  // the building opens the display
    Tick();
    auto windows = WindowManager::GetWindows<GameMainWindow>(WindowId::GAME_MAIN);
    ASSERT_EQ(windows.size(), 1u);
    const auto& bomb = *windows.front()->uiPanel()->btnBuyWorker_2;
    const Game::WorkPlatform* platform = Game::WorkPlatform::inst();
    ASSERT_TRUE(platform);
    GameManager& gm = GameManager::inst();
    // The coins have to cover a bomb for every free stand; otherwise the button would grey for
    // lack of money and the test would prove nothing about stands.
    gm.Coin = 1000;
    const int stands = platform->freePlatformSpawnPointCount();
    ASSERT_GT(stands, 0);
    // Each purchase takes one free stand. The count is read once before the loop because it falls
    // with the taps.
    for (int i = 0; i < stands; ++i) {
        Tick();
        ASSERT_FALSE(bomb.grayed()) << "stand " << i;
        Tap(bomb);
    }
    EXPECT_EQ(platform->freePlatformSpawnPointCount(), 0);
    const int coins = gm.Coin;
    EXPECT_EQ(coins, 1000 - stands * Level().LstCommodity[1].Price);
    // The button greys on the next frame, not inside the tap that filled the last stand.
    Tick();
    EXPECT_TRUE(bomb.grayed());
    Tap(bomb);
    EXPECT_EQ(gm.Coin, coins);  // nothing is sold that cannot join the crew
    EXPECT_FALSE(windows.front()->uiPanel()->btnBuyWorker_1->grayed());  // rope workers still hang
}

// The buttons sit 170 apart around the middle of the panel. Two of them stand at 85 to each side,
// three at -170, 0 and +170, so hiding the third also moves the other two.
TEST_F(GameMainWindowTest, TwoButtonsWithoutTheHammerAndThreeWithIt) {
    for (bool hammer : {false, true}) {
        SCOPED_TRACE(hammer ? "hammer" : "no hammer");
        // The flag is set before the window opens, as the layout is checked straight after opening
        // with no frame in between.
        GameManager::inst().IsShowHammer = hammer;
        GameMainWindow& hud = OpenHud();
        const auto& f = *hud.uiPanel();
        const float mid = f.width() * 0.5f;
        const float y = f.btnBuyWorker_1->y();
        if (hammer) {
            EXPECT_TRUE(f.btnBuyWorker_3->visible());
            EXPECT_FLOAT_EQ(f.btnBuyWorker_1->x(), mid - 170);
            EXPECT_FLOAT_EQ(f.btnBuyWorker_2->x(), mid);
            EXPECT_FLOAT_EQ(f.btnBuyWorker_3->x(), mid + 170);
        } else {
            EXPECT_FALSE(f.btnBuyWorker_3->visible());
            EXPECT_FLOAT_EQ(f.btnBuyWorker_1->x(), mid - 85);
            EXPECT_FLOAT_EQ(f.btnBuyWorker_2->x(), mid + 85);
        }
        EXPECT_FLOAT_EQ(f.btnBuyWorker_2->y(), y);  // only x moves
        // Closed without waiting for an animation, so that the next round's OpenHud finds one
        // window and lays it out for the new flag.
        WindowManager::Close(WindowId::GAME_MAIN, false);
        Tick();
    }
}

TEST_F(GameMainWindowTest, TheIronBallButtonShowsOnceChargedAndAPressReleasesTheBall) {
    GameManager& gm = GameManager::inst();
    GameMainWindow& hud = OpenHud();
    auto& ball = *hud.uiPanel()->btnReleaseIronBall;
    Tick();
    EXPECT_FALSE(ball.visible());
    EXPECT_FALSE(ball.touchable());
    gm.IronBallEnergy = gm.IronBallMaxEnergy / 2;
    Tick();
    // Both integers are cast before dividing, since an integer division would give 0 for a partly
    // filled charge.
    EXPECT_FLOAT_EQ(hud.btnIronBall()->fillAmount(),
                    static_cast<float>(gm.IronBallEnergy) / static_cast<float>(gm.IronBallMaxEnergy));
    EXPECT_FALSE(ball.visible());
    // Before the button the charge shows filling where the button will appear.
    auto& charge = *hud.uiPanel()->imgBallCharge;
    EXPECT_TRUE(charge.visible() && charge.shownByGears());
    EXPECT_FLOAT_EQ(charge.fillAmount(), hud.btnIronBall()->fillAmount());
    // The gray image covers the part not yet charged, so the two fills add up to 1.
    EXPECT_FLOAT_EQ(hud.uiPanel()->imgBallChargeGray->fillAmount(), 1 - charge.fillAmount());
    gm.IronBallEnergy = gm.IronBallMaxEnergy;
    // Forty frames leave time for the change from the charge image to the button before its state
    // is read.
    Tick(40);
    EXPECT_FALSE(charge.shownByGears());
    EXPECT_TRUE(ball.visible());
    EXPECT_TRUE(ball.shownByGears());
    EXPECT_TRUE(ball.touchable());
    Tap(ball);
    EXPECT_FALSE(ball.touchable());                      // once per level
    EXPECT_TRUE(hud.uiPanel()->transHideUI->playing());  // the release moves the display out
    // The energy stays full after the release, so a full charge alone must not make the button
    // touchable again.
    EXPECT_EQ(gm.IronBallEnergy, gm.IronBallMaxEnergy);
}

// The release moves the display out; the win (or loss) that follows asks again and the display stays
// out, not brought back over the result window to move out once more.
TEST_F(GameMainWindowTest, TheDisplayMovedOutAtTheReleaseStaysOutAtTheLevelsEnd) {
    GameMainWindow& hud = OpenHud();
    Tick();
    const auto& panel = *hud.uiPanel();
    const engine::Vector2 inPlace = panel.comCoinCount->LocalToGlobal({0, 0});
    hud.HideUIByMoveOut();
    // The move has to be finished before its end position is taken as the reference; a position
    // read midway would differ from the later frames.
    Tick(120);
    ASSERT_FALSE(panel.transHideUI->playing());
    const engine::Vector2 movedOut = panel.comCoinCount->LocalToGlobal({0, 0});
    ASSERT_NE(movedOut, inPlace);
    hud.HideUIByMoveOut();
    // The position is compared on every frame because a move started again would show the display
    // in place for a moment and could still end at the same spot.
    for (int frame = 0; frame < 60; ++frame) {
        Tick();
        ASSERT_EQ(panel.comCoinCount->LocalToGlobal({0, 0}), movedOut) << "frame " << frame;
    }
}

TEST_F(GameMainWindowTest, SpaceWipesTheSavesOnlyInADevelopmentRun) {
    engine::PlayerPrefs::SetInt(GameManager::LEVEL_COUNT, 4);
    OpenHud();
    // The run without development comes first: the development run deletes the saved key, after
    // which nothing would be left to show that it is kept.
    for (bool dev : {false, true}) {
        engine::Application::setDevelopment(dev);
        engine::Input::SetKey(engine::KeyCode::Space, true);
        Tick();
        engine::Input::SetKey(engine::KeyCode::Space, false);
        EXPECT_EQ(engine::PlayerPrefs::HasKey(GameManager::LEVEL_COUNT), !dev);
    }
    // The setting is static and would carry over into later tests.
    engine::Application::setDevelopment(false);
}

TEST_F(GameMainWindowTest, EscapeAsksBeforeQuitting) {
    GameMainWindow& hud = OpenHud();
    engine::Input::SetKey(engine::KeyCode::Escape, true);
    Tick();
    // The key is let go before further frames run, so that the same press is not held into them.
    engine::Input::SetKey(engine::KeyCode::Escape, false);
    ASSERT_TRUE(hud.isAskingToQuit());
    EXPECT_TRUE(WindowManager::IsOpened(WindowId::GAME_MAIN));
    EXPECT_FALSE(engine::Application::quitRequested());
    // The level holds still while the question stands, and goes on after "go on".
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    Tick();
    EXPECT_EQ(engine::Time::deltaTime(), 0.0f);
    hud.quitConfirm()->Hide();
    EXPECT_FALSE(hud.isAskingToQuit());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(GameMainWindowTest, TheSoundKeysFlipTheirSwitchesAndSayWhichWayInThePlayersLanguage) {
    ui::LangueModel& langue = ui::LangueModel::inst();
    langue.langueCode = "en_US";
    langue.LoadCodeText();
    foundation::SoundTool& tool = foundation::SoundTool::inst();
    tool.SetMusicMute(false);
    tool.SetSfxMute(false);
    GameMainWindow& hud = OpenHud();
    Tick();
    // The rows build on each other: M then S leaves both muted, the second M frees only the music
    // and the second S the effects. Their order therefore matters.
    struct Case {
        engine::KeyCode key;
        const char* sign;
        bool musicMute, sfxMute;
    } cases[] = {
        {engine::KeyCode::M, "Music off", true, false},
        {engine::KeyCode::S, "Sound effects off", true, true},
        {engine::KeyCode::M, "Music on", false, true},
        {engine::KeyCode::S, "Sound effects on", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sign);
        engine::Input::SetKey(c.key, true);
        Tick();
        engine::Input::SetKey(c.key, false);
        // A frame with the key up separates the presses, so the next row counts as a new one.
        Tick();
        EXPECT_EQ(tool.musicMute(), c.musicMute);
        EXPECT_EQ(tool.sfxMute(), c.sfxMute);
        // The default of -1 tells a missing setting apart from a stored 0, which means sound on.
        EXPECT_EQ(engine::PlayerPrefs::GetInt("music_mute", -1), c.musicMute ? 1 : 0);
        EXPECT_EQ(engine::PlayerPrefs::GetInt("sfx_mute", -1), c.sfxMute ? 1 : 0);
        const auto sign = engine::gui::GRoot::inst().GetChild("SoundSwitchSign");
        ASSERT_TRUE(sign);
        EXPECT_FALSE(sign->touchable());  // the buttons under it still take taps
        ASSERT_TRUE(hud.soundSwitch());
        EXPECT_EQ(hud.soundSwitch()->text(), c.sign);
    }
}

// The sign has to count real frame time, because the quit question sets the time scale to 0 and
// scaled time would leave it up for good.
TEST_F(GameMainWindowTest, TheSoundSignGoesAfterItsTimeAlsoWhileTheLevelHoldsStill) {
    GameMainWindow& h = OpenHud();
    engine::Input::SetKey(engine::KeyCode::Escape, true);
    Tick();
    engine::Input::SetKey(engine::KeyCode::Escape, false);
    ASSERT_EQ(engine::Time::timeScale(), 0.0f);
    ASSERT_TRUE(h.soundSwitch());
    h.soundSwitch()->SwitchEffects();
    EXPECT_TRUE(h.soundSwitch()->isShowing());
    const int frames = static_cast<int>(Game::SoundSwitch::kShowSeconds / kFrame);
    // The checks stand two frames before and two frames after the expected end, which allows for
    // rounding in the frame count.
    Tick(frames - 2);
    EXPECT_TRUE(h.soundSwitch()->isShowing());
    Tick(4);
    EXPECT_FALSE(h.soundSwitch()->isShowing());
    EXPECT_FALSE(engine::gui::GRoot::inst().GetChild("SoundSwitchSign"));
    h.soundSwitch()->SwitchEffects();  // shows again, from the start
    EXPECT_TRUE(h.soundSwitch()->isShowing());
}
