// The reward of a destroyed room: a "+N" and a few coins fly, land and are shown again by the next reward.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "ScreensWorld.h"
#include "engine/gui/GComponent.h"
#include "engine/gui/GRoot.h"
#include "engine/gui/GTextField.h"
#include "engine/gui/GTween.h"
#include "screens/CoinRewardEffect.h"

using Game::CoinRewardEffect;

namespace {

class CoinRewardEffectTest : public ScreensWorld {
protected:
    std::shared_ptr<engine::gui::GComponent> NewLayer() {
        auto layer = std::make_shared<engine::gui::GComponent>();
        layer->SetSize(720, 1280);
        engine::gui::Stage::inst().root()->AddChild(layer);
        return layer;
    }
    static constexpr int kLanding = 70;  // frames: longer than the pop and the last coin's flight
};

TEST_F(CoinRewardEffectTest, PiecesLandAndTheNextRewardShowsTheSameOnesAgain) {
    auto layer = NewLayer();
    CoinRewardEffect effect;
    effect.Play(*layer, {300, 600}, {60, 60}, 12);
    const std::vector<std::shared_ptr<engine::gui::GObject>> first = layer->children();
    ASSERT_EQ(first.size(), 1u + static_cast<size_t>(CoinRewardEffect::FlyingCoins(12)));
    Tick(kLanding);
    EXPECT_EQ(layer->numChildren(), 0);
    effect.Play(*layer, {200, 500}, {60, 60}, 7);
    ASSERT_EQ(layer->numChildren(), 1 + CoinRewardEffect::FlyingCoins(7));
    for (const auto& piece : layer->children())
        EXPECT_NE(std::find(first.begin(), first.end(), piece), first.end());
    // The pop starts over: its text, place and full opacity, rising again.
    auto pop = std::dynamic_pointer_cast<engine::gui::GTextField>(layer->GetChildAt(0));
    ASSERT_TRUE(pop);
    EXPECT_EQ(pop->text(), "+7");
    EXPECT_EQ(pop->alpha(), 1.0f);
    EXPECT_EQ(pop->xy(), engine::Vector2(200 - 120, 500 - 35));
    EXPECT_TRUE(engine::gui::GTween::IsTweening(pop.get()));
    Tick(kLanding);
    EXPECT_EQ(layer->numChildren(), 0);
}

TEST_F(CoinRewardEffectTest, PiecesDisposedWithTheirLayerAreReplacedAndNothingLandsOnAGoneEffect) {
    auto layer = NewLayer();
    {
        CoinRewardEffect effect;
        effect.Play(*layer, {300, 600}, {60, 60}, 30);
        Tick(5);
        layer->Dispose();
        auto next = NewLayer();
        effect.Play(*next, {300, 600}, {60, 60}, 5);
        for (const auto& piece : next->children()) EXPECT_FALSE(piece->isDisposed());
        Tick(5);
    }
    // The effect went with its pieces in flight: they stop where they are.
    Tick(kLanding);
}

}  // namespace
