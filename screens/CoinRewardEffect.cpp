#include "screens/CoinRewardEffect.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/gui/GComponent.h"
#include "engine/gui/GLoader.h"
#include "engine/gui/GTextField.h"
#include "engine/gui/GTweener.h"

namespace Game {

using engine::Vector2;

int CoinRewardEffect::FlyingCoins(int coins) {
    if (coins <= 0) return 0;
    return std::min(MAX_COINS, 1 + coins / 5);
}

void CoinRewardEffect::Play(engine::gui::GComponent& layer, Vector2 from, Vector2 to, int coins) {
    if (coins <= 0) return;
    auto pop = std::make_shared<engine::gui::GTextField>();
    engine::text::TextFormat format;
    format.size = 52;
    format.bold = true;
    format.color = engine::Color(1.0f, 0.86f, 0.2f, 1);
    format.outline = 3;
    format.outlineColor = engine::Color(0.35f, 0.2f, 0.05f, 1);
    pop->SetTextFormat(format);
    pop->SetAlign(engine::gui::AlignType::Center);
    pop->SetSize(240, 70);
    pop->SetTouchable(false);
    pop->SetText("+" + std::to_string(coins));
    pop->SetXY(from.x - 120, from.y - 35);
    layer.AddChild(pop);
    std::weak_ptr<engine::gui::GObject> weakPop = pop;
    pop->TweenMove({pop->x(), pop->y() - 110}, POP_SECONDS)->SetEase(engine::Ease::OutQuad);
    pop->TweenFade(0, POP_SECONDS * 0.5f)
        ->SetDelay(POP_SECONDS * 0.5f)
        .OnComplete([weakPop](engine::gui::GTweener&) {
            if (auto p = weakPop.lock()) {
                p->RemoveFromParent();
                p->Dispose();
            }
        });

    const int n = FlyingCoins(coins);
    for (int i = 0; i < n; ++i) {
        auto coin = std::make_shared<engine::gui::GLoader>();
        coin->SetSize(44, 44);
        coin->SetFill(engine::gui::FillType::ScaleFree);
        coin->SetUrl(COIN_URL);
        coin->SetTouchable(false);
        coin->SetPivot(0.5f, 0.5f, true);
        // Spread around the room on a spiral (no random draw: the game's draws stay the game's), each on
        // its way a moment after the one before.
        const float angle = 2.4f * static_cast<float>(i);
        const float radius = 20.0f + 8.0f * static_cast<float>(i);
        const Vector2 start{from.x + radius * std::cos(angle), from.y + 0.5f * radius * std::sin(angle)};
        coin->SetXY(start);
        layer.AddChild(coin);
        std::weak_ptr<engine::gui::GObject> weakCoin = coin;
        coin->TweenMove(to, FLY_SECONDS)
            ->SetDelay(0.08f * static_cast<float>(i))
            .SetEase(engine::Ease::InQuad)
            .OnComplete([weakCoin](engine::gui::GTweener&) {
                if (auto c = weakCoin.lock()) {
                    c->RemoveFromParent();
                    c->Dispose();
                }
            });
    }
}

}  // namespace Game
