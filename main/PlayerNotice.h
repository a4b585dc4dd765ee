#pragma once
// What a windowed run tells the player itself, over the game: progress that could not be saved (a bar
// at the top while saves keep failing) and a fatal data error (a panel with the error and a Quit
// button, which the run waits for). Drawn with the engine's own text, so it shows whatever state the
// game's windows and translations are in.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/DrawList2D.h"

namespace wreckcrew {

class PlayerNotice {
public:
    PlayerNotice();
    ~PlayerNotice();
    PlayerNotice(const PlayerNotice&) = delete;
    PlayerNotice& operator=(const PlayerNotice&) = delete;

    void ShowFatalError() { fatal_ = true; }

    // Window pixels, top left origin.
    void Draw(engine::DrawList2D& list, float width, float height);
    // The Quit button's rectangle on the error panel.
    static engine::Rect QuitButton(float width, float height);
    // A click on the Quit button of the panel last drawn this frame, or Return or Escape.
    bool QuitChosen() const;

private:
    engine::Vector2 drawnSize_;
    int listener_ = 0;
    std::vector<std::string> recentErrors_;  // the last error lines logged, shown on the panel
    bool fatal_ = false;
};

}  // namespace wreckcrew
