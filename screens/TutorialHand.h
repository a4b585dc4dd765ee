#pragma once
// A new player's first two lessons over the heads-up display: on level 1 a hand pulses over the drill's
// buy button once kBuyDelaySeconds pass without a purchase, and at the iron ball's first charge it points
// at the ball button. A lesson learnt (the purchase made, the ball dropped) is kept in the preferences and
// never shown again. The hand counts and pulses in the game's scaled time, so it holds still while the
// level does, and it takes no touches: every press reaches the button under it. The hand and both
// lessons' words are built and laid out with the level, hidden, so that showing them in play costs no
// allocation.
#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace engine::gui {
class GComponent;
class GObject;
class GTextField;
}  // namespace engine::gui

namespace Game {

class TutorialHand {
public:
    static constexpr const char* BUY_DONE = "TutorialBuyDone";
    static constexpr const char* BALL_DONE = "TutorialBallDone";
    static constexpr float kBuyDelaySeconds = 3;
    static constexpr float kPulseSeconds = 0.8f;

    enum class Step { None, Buy, Ball };

    // What the hand may point at this frame; a null button is not on screen.
    struct Scene {
        int level = 0;
        const engine::gui::GObject* drillButton = nullptr;
        const engine::gui::GObject* ballButton = nullptr;
        // What the drill lesson's words must not cover (the ball's place beside the buttons).
        const engine::gui::GObject* keepClear = nullptr;
        bool ballCharged = false;
        bool ballReleased = false;
    };

    // The hand is drawn into `layer` (the heads-up display's frame), which must outlive it.
    explicit TutorialHand(engine::gui::GComponent& layer);
    ~TutorialHand();
    TutorialHand(const TutorialHand&) = delete;
    TutorialHand& operator=(const TutorialHand&) = delete;

    // Once a frame, `deltaTime` in scaled seconds.
    void Update(float deltaTime, const Scene& scene);
    // A worker was bought: the first lesson is learnt, and saved at once (a purchase is no steady frame:
    // a worker joins).
    void OnPurchase();
    // The ball is released or the level ends: the hand goes with the rest of the display, its lesson
    // still to learn.
    void EndLevel();
    // Writes and saves the ball's lesson learnt in this level. The release comes in the middle of play,
    // so the lesson waits for the level's end (or the display going, at a quit) as the level's progress
    // does; a crash before then replays the level, and its lesson with it.
    void KeepLessons();

    Step showing() const { return _showing; }
    // The hand's top object.
    engine::gui::GComponent* hand() const { return _hand.get(); }
    // The words of the lesson showing, or of the drill's when none shows.
    const engine::gui::GTextField& words() const;
    std::string text() const;
    static bool IsDone(Step step);

private:
    void Show(Step step);
    void Learnt(Step step);
    bool Known(Step step) const;
    void Hide();
    void Build();
    std::shared_ptr<engine::gui::GTextField> BuildWords(const char* name, const std::string& text);
    void Place(const engine::gui::GObject& target, const engine::gui::GObject* keepClear, float deltaTime);

    engine::gui::GComponent& _layer;
    std::shared_ptr<engine::gui::GComponent> _hand;
    std::shared_ptr<engine::gui::GTextField> _buyWords, _ballWords;
    Step _showing = Step::None;
    bool _shownBefore = false;
    bool _ballLearntUnsaved = false;
    bool _levelOver = false;
    float _sinceStart = 0;
    float _pulse = 0;
};

}  // namespace Game
