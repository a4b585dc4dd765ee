// Arabic reads from the right: the result windows' upgrade rows and the quit question's buttons are
// laid out mirrored, and every other language keeps them as drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>

#include "ScreensWorld.h"
#include "engine/core/Input.h"
#include "engine/gui/GButton.h"
#include "engine/gui/GLoader.h"
#include "engine/gui/GTextField.h"
#include "screens/GameMain/UIcomUpgradeMsg.h"
#include "screens/GameMainWindow.h"
#include "screens/LevelResultWindow.h"
#include "screens/QuitConfirm.h"
#include "ui/framework/WindowManager.h"
#include "ui/localisation/LangueCode.h"
#include "ui/localisation/LangueModel.h"
#include "ui/localisation/LangueTool.h"

using ui::WindowId;
using ui::WindowManager;

namespace {

class RightToLeftTest : public ScreensWorld, public ::testing::WithParamInterface<std::string_view> {
protected:
    void SetUp() override {
        ScreensWorld::SetUp();
        ui::LangueTool::SetLangueOverride(GetParam());
        ui::LangueModel::inst().Init();
    }
    void TearDown() override {
        ui::LangueTool::SetLangueOverride("");
        ScreensWorld::TearDown();
    }
    static float Middle(const engine::gui::GObject& o) { return o.LocalToGlobal(o.size() * 0.5f).x; }
};

TEST_P(RightToLeftTest, ResultRowsAndQuitButtonsReadInTheLanguagesDirection) {
    const bool rtl = GetParam() == ui::LangueCode::ar;
    WindowManager::Open(WindowId::LEVEL_FINISH);
    Tick(90);
    auto results = WindowManager::GetWindows<Game::LevelResultWindow>(WindowId::LEVEL_FINISH);
    ASSERT_EQ(results.size(), 1u);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const auto* row = results[0]->row(i);
        ASSERT_TRUE(row);
        const auto arrow = row->GetChild("imgArrow");
        ASSERT_TRUE(arrow);
        // Icon, attack before, arrow, attack after: from the left, or from the right.
        const float icon = Middle(*row->imgIcon), before = Middle(*row->txtOriginalAttack),
                    at = Middle(*arrow), after = Middle(*row->txtNewAttack);
        EXPECT_EQ(icon < before && before < at && at < after, !rtl);
        EXPECT_EQ(icon > before && before > at && at > after, rtl);
        // The arrow points the way the row reads, and keeps its box in the row.
        EXPECT_EQ(arrow->scaleX() < 0, rtl);
        const engine::Vector2 a = arrow->LocalToGlobal({0, 0}), b = arrow->LocalToGlobal(arrow->size());
        EXPECT_GE(std::min(a.x, b.x), row->LocalToGlobal({0, 0}).x);
        EXPECT_LE(std::max(a.x, b.x), row->LocalToGlobal(row->size()).x);
    }
    WindowManager::Close(WindowId::LEVEL_FINISH, false);
    Tick();

    WindowManager::Open(WindowId::GAME_MAIN);
    Tick();
    auto huds = WindowManager::GetWindows<Game::GameMainWindow>(WindowId::GAME_MAIN);
    ASSERT_EQ(huds.size(), 1u);
    engine::Input::SetKey(engine::KeyCode::Escape, true);
    Tick();
    engine::Input::SetKey(engine::KeyCode::Escape, false);
    ASSERT_TRUE(huds[0]->isAskingToQuit());
    // Going on comes first in reading order.
    const Game::QuitConfirm& ask = *huds[0]->quitConfirm();
    EXPECT_EQ(Middle(*ask.stayButton()) > Middle(*ask.quitButton()), rtl);
    huds[0]->quitConfirm()->Hide();
}

INSTANTIATE_TEST_SUITE_P(Languages, RightToLeftTest,
                         ::testing::Values(ui::LangueCode::ar, ui::LangueCode::en_US, ui::LangueCode::zh_CN),
                         [](const auto& test) { return std::string(test.param); });

}  // namespace
