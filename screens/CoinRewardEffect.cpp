/*
 * Shows a paid reward as a rising "+N" text and a few coins flying to a target point. Play takes
 * pieces from the idle lists, or makes them when none is left, adds them to the layer and starts
 * their tweens; a piece's last tween calls Land, which puts it back in its idle list. _pieces
 * keeps a reference to every piece made, so one that is off the layer stays alive and the
 * destructor can reach those in flight.
 */
#include "screens/CoinRewardEffect.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/gui/GComponent.h"
#include "engine/gui/GLoader.h"
#include "engine/gui/GTextField.h"
#include "engine/gui/GTween.h"
#include "engine/gui/GTweener.h"

namespace Game {

using engine::Vector2;

// Integer division gives a reward of 4 one flying coin, 5 two and 12 three; from 25 on the cap of
// MAX_COINS holds.
int CoinRewardEffect::FlyingCoins(int coins) {
    if (coins <= 0) return 0;
    return std::min(MAX_COINS, 1 + coins / 5);
}

CoinRewardEffect::~CoinRewardEffect() {
    for (const auto& piece : _pieces) engine::gui::GTween::Kill(piece.get());
}

// Stocks 4 pops and 24 coins, enough for four rewards of the largest size at once.
void CoinRewardEffect::Prepare() {
    for (int i = 0; i < PREPARED_REWARDS; ++i) {
        auto pop = MakePop();
        // Wider than any reward's "+N", so that a later text fits the room its layout already has.
        pop->SetText("+00000");
        _idlePops.push_back(std::move(pop));
        for (int c = 0; c < MAX_COINS; ++c) _idleCoins.push_back(MakeCoin());
    }
}

namespace {
// The last idle piece still alive; a piece disposed with its layer is dropped.
template <class Piece>
std::shared_ptr<Piece> TakeIdle(std::vector<std::shared_ptr<Piece>>& idle) {
    while (!idle.empty()) {
        auto piece = std::move(idle.back());
        idle.pop_back();
        if (!piece->isDisposed()) return piece;
    }
    return nullptr;
}
}  // namespace

std::shared_ptr<engine::gui::GTextField> CoinRewardEffect::TakePop() {
    if (auto pop = TakeIdle(_idlePops)) return pop;
    return MakePop();
}

std::shared_ptr<engine::gui::GTextField> CoinRewardEffect::MakePop() {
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
    _pieces.push_back(pop);
    // Room for every piece made, so that the push_back in Land never has to grow the list.
    _idlePops.reserve(_pieces.size());
    return pop;
}

std::shared_ptr<engine::gui::GLoader> CoinRewardEffect::TakeCoin() {
    if (auto coin = TakeIdle(_idleCoins)) return coin;
    return MakeCoin();
}

std::shared_ptr<engine::gui::GLoader> CoinRewardEffect::MakeCoin() {
    auto coin = std::make_shared<engine::gui::GLoader>();
    coin->SetSize(44, 44);
    coin->SetFill(engine::gui::FillType::ScaleFree);
    coin->SetUrl(COIN_URL);
    coin->SetTouchable(false);
    coin->SetPivot(0.5f, 0.5f, true);
    _pieces.push_back(coin);
    _idleCoins.reserve(_pieces.size());
    return coin;
}

void CoinRewardEffect::Land(engine::gui::GObject* piece) {
    // Its other tweens end with it, as they would if it were disposed.
    engine::gui::GTween::Kill(piece);
    // Drops the layer's reference only; _pieces still holds one, so the raw pointer stays valid
    // for the lines below.
    piece->RemoveFromParent();
    auto kept = piece->shared_from_this();
    if (auto pop = std::dynamic_pointer_cast<engine::gui::GTextField>(kept))
        _idlePops.push_back(std::move(pop));
    else if (auto coin = std::dynamic_pointer_cast<engine::gui::GLoader>(kept))
        _idleCoins.push_back(std::move(coin));
}

void CoinRewardEffect::Play(engine::gui::GComponent& layer, Vector2 from, Vector2 to, int coins) {
    if (coins <= 0) return;
    auto pop = TakePop();
    // A reused pop ended its last show faded to 0.
    pop->SetAlpha(1);
    pop->SetText("+" + std::to_string(coins));
    // Half of the pop's 240 by 70 size, so that it is centred on the room.
    pop->SetXY(from.x - 120, from.y - 35);
    layer.AddChild(pop);
    engine::gui::GObject* popPiece = pop.get();
    pop->TweenMove({pop->x(), pop->y() - 110}, POP_SECONDS)->SetEase(engine::Ease::OutQuad);
    // Opaque for the first 0.45 s, then faded over the other 0.45 s, ending with the rise. Only
    // this one of the two tweens calls Land, so the pop goes back to the idle list once.
    pop->TweenFade(0, POP_SECONDS * 0.5f)
        ->SetDelay(POP_SECONDS * 0.5f)
        .OnComplete([this, popPiece](engine::gui::GTweener&) { Land(popPiece); });

    const int n = FlyingCoins(coins);
    for (int i = 0; i < n; ++i) {
        auto coin = TakeCoin();
        // Spread around the room on a spiral (no random draw: the game's draws stay the game's), each on
        // its way a moment after the one before.
        const float angle = 2.4f * static_cast<float>(i);
        // Coin 0 starts 20 units to the right of the room, coin 5 at a radius of 60; halving the
        // vertical part flattens the spiral.
        const float radius = 20.0f + 8.0f * static_cast<float>(i);
        const Vector2 start{from.x + radius * std::cos(angle), from.y + 0.5f * radius * std::sin(angle)};
        coin->SetXY(start);
        layer.AddChild(coin);
        engine::gui::GObject* coinPiece = coin.get();
        // With a delay of 0.08 s per coin, the sixth leaves at 0.4 s and lands at 1.0 s.
        coin->TweenMove(to, FLY_SECONDS)
            ->SetDelay(0.08f * static_cast<float>(i))
            .SetEase(engine::Ease::InQuad)
            .OnComplete([this, coinPiece](engine::gui::GTweener&) { Land(coinPiece); });
    }
}

}  // namespace Game
