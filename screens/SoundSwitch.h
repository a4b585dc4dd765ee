#pragma once
// The player's sound keys over the heads-up display: M switches the music, S the sound effects (both
// kept in the preferences by the sound tool). Each press shows a short sign in the player's language
// saying which way the switch went; it stays for kShowSeconds of real time (also while the level holds
// still) and takes no touches.
#include <memory>
#include <string>

namespace engine::gui {
class GComponent;
class GTextField;
}  // namespace engine::gui

namespace Game {

class SoundSwitch {
public:
    static constexpr float kShowSeconds = 1.5f;

    SoundSwitch();
    ~SoundSwitch();
    SoundSwitch(const SoundSwitch&) = delete;
    SoundSwitch& operator=(const SoundSwitch&) = delete;

    // Once a frame: reads the keys and counts the sign's time down by `unscaledDeltaTime`.
    void Update(float unscaledDeltaTime);
    void SwitchMusic();
    void SwitchEffects();

    bool isShowing() const;
    // The sign's text, also while hidden (empty before the first press).
    std::string text() const;
    engine::gui::GComponent* sign() const { return _sign.get(); }

private:
    void Show(const std::string& text);
    void Build();

    std::shared_ptr<engine::gui::GComponent> _sign;
    std::shared_ptr<engine::gui::GTextField> _txt;
    float _timeLeft = 0;
};

}  // namespace Game
