#pragma once
// The small question a player gets on Escape over the heads-up display: quit (after saving) or go on.
// Built in code over everything else on the stage, with the package's panel and result-button skins.
// The level holds still (time scale 0) while it asks.
#include <functional>
#include <memory>

namespace engine::gui {
class GComponent;
class GButton;
}  // namespace engine::gui

namespace Game {

class QuitConfirm {
public:
    QuitConfirm();
    ~QuitConfirm();
    QuitConfirm(const QuitConfirm&) = delete;
    QuitConfirm& operator=(const QuitConfirm&) = delete;

    void Show();
    // Puts the time scale back as it was before Show.
    void Hide();
    bool isShowing() const;
    // Saves the preferences and asks the frame loop to end.
    void Confirm();

    engine::gui::GButton* quitButton() const { return _btnQuit.get(); }
    engine::gui::GButton* stayButton() const { return _btnStay.get(); }

private:
    void Build();

    std::shared_ptr<engine::gui::GComponent> _panel;
    std::shared_ptr<engine::gui::GButton> _btnQuit, _btnStay;
    float _timeScaleBefore = 1;
};

}  // namespace Game
