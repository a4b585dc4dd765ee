#pragma once
// The main game window's side that gameplay drives: moving the heads-up display out of view (when the
// ball is released and when the level ends). The window class lives in a higher layer and implements
// this.
namespace Game {

class IHideUIByMoveOut {
public:
    virtual ~IHideUIByMoveOut() = default;
    virtual void HideUIByMoveOut() = 0;
};

}  // namespace Game
