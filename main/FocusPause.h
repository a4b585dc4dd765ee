#pragma once
// The level holds still and falls silent while the game's window is in the background (its focus lost
// or minimised), as a phone pauses a game it sends to the background, and goes on where it was on return.
namespace wreckcrew {

class FocusPause {
public:
    FocusPause();
    ~FocusPause();
    FocusPause(const FocusPause&) = delete;
    FocusPause& operator=(const FocusPause&) = delete;

private:
    void OnPause(bool paused);

    int listener_ = 0;
    bool holding_ = false;
    float timeScaleBefore_ = 1;
    float volumeBefore_ = 1;
};

}  // namespace wreckcrew
