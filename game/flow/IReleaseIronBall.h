#pragma once
// The main game window's iron-ball press, which gameplay's development switch goes through so that it
// plays the button's press as a player's tap would. The window class lives in a higher layer and
// implements this.
namespace Game {

class IReleaseIronBall {
public:
    virtual ~IReleaseIronBall() = default;
    virtual void ReleaseIronBall() = 0;
};

}  // namespace Game
