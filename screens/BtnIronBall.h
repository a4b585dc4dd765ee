#pragma once
// Controller of the iron-ball button: its charged and grey fills, its lit state while the ball can be
// released, and the press animation.
#include <functional>
#include <memory>

#include "engine/core/Math.h"

namespace UI::GameMain {
class UIbtnIronBall;
}

namespace Game {

class BtnIronBall {
public:
    static constexpr float PUSH_SECONDS = 0.25f;
    static constexpr float PUSH_SCALE = 0.8f;

    // Builds it untouchable, unlit, empty and hidden; a click releases the ball (once).
    explicit BtnIronBall(std::shared_ptr<UI::GameMain::UIbtnIronBall> uiBtnIronBall);
    ~BtnIronBall();
    BtnIronBall(const BtnIronBall&) = delete;
    BtnIronBall& operator=(const BtnIronBall&) = delete;

    void UpdateFillAmount(float value);
    void SetActive(bool active);
    void SetPos(engine::Vector2 pos);
    // The press: the button's pressed page and a smaller scale for a quarter second, then onComplete.
    void Push(std::function<void()> onComplete);

    float fillAmount() const { return _fillAmount; }
    // The button was clicked: the ball is on its way.
    bool released() const { return _released; }
    const std::shared_ptr<UI::GameMain::UIbtnIronBall>& ui() const { return _uiBtnIronBall; }

private:
    std::shared_ptr<UI::GameMain::UIbtnIronBall> _uiBtnIronBall;
    float _fillAmount = 0;
    bool _released = false;
    uint32_t _pushTimer = 0;
};

}  // namespace Game
