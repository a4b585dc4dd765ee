/*
 * Teaches two actions, buying and releasing the ball, with a drawn hand and a line of words over
 * the matching button. Update is the driver: it notes a learnt lesson, picks the next one when
 * none is showing, and then either places the hand on the target button or hides it when that
 * button is gone. Learnt lessons live in the preferences, the ball's being held in memory until
 * KeepLessons writes it. The hand and words are children of a layer owned elsewhere, which must
 * outlive this object.
 */
#include "screens/TutorialHand.h"

#include <algorithm>
#include <cmath>

#include "engine/core/PlayerPrefs.h"
#include "engine/gui/GComponent.h"
#include "engine/gui/GGraph.h"
#include "engine/gui/GTextField.h"
#include "ui/localisation/GameText.h"

namespace Game {

using engine::Color;
using engine::PlayerPrefs;

namespace {

// The hand points down; its fingertip is the point placed on the button.
constexpr float kHandWidth = 110, kHandHeight = 150;
// The pointing finger is the piece at x 14, 28 wide, ending at y 76 + 74 = 150. The tip is
// therefore its middle, 14 + 14 = 28, and 4 above its end. Redrawing the finger means changing
// these too.
constexpr float kTipX = 28, kTipY = 146;
constexpr float kLabelWidth = 660, kLabelHeight = 60;
constexpr float kLabelGap = 8;
constexpr float kEdgeMargin = 16;  // words moved aside keep off the screen's edge

// Made once: the lessons are looked up every frame, and a key built for each look-up would allocate.
const std::string& Key(TutorialHand::Step step) {
    // Every step other than Buy gets the ball's key, None included, so callers have to rule out
    // None themselves.
    static const std::string buy = TutorialHand::BUY_DONE, ball = TutorialHand::BALL_DONE;
    return step == TutorialHand::Step::Buy ? buy : ball;
}

}  // namespace

TutorialHand::TutorialHand(engine::gui::GComponent& layer) : _layer(layer) {
    // Learnt once is learnt for good, also when preferences from elsewhere are merged in.
    for (Step step : {Step::Buy, Step::Ball})
        PlayerPrefs::SetMergeRule(Key(step), PlayerPrefs::MergeRule::Larger);
    Build();
}

TutorialHand::~TutorialHand() {
    // Writes a ball lesson that is still only in memory; after this it would be lost and taught
    // again.
    KeepLessons();
    _hand->RemoveFromParent();
    _buyWords->RemoveFromParent();
    _ballWords->RemoveFromParent();
}

bool TutorialHand::IsDone(Step step) {
    return step != Step::None && PlayerPrefs::GetInt(Key(step), 0) != 0;
}

// IsDone sees only the preferences. This also counts a ball lesson not yet written, so that it is
// not shown again in the same level.
bool TutorialHand::Known(Step step) const {
    return IsDone(step) || (step == Step::Ball && _ballLearntUnsaved);
}

void TutorialHand::Update(float deltaTime, const Scene& scene) {
    _sinceStart += deltaTime;
    // Checked before a new lesson is chosen, so the ball's hand goes away in the frame of the
    // release. A release while that lesson is not showing teaches nothing.
    if (_showing == Step::Ball && scene.ballReleased) Learnt(Step::Ball);
    // A lesson on screen is not replaced by another. When both could start, the ball goes first;
    // buying is taught only in level 1, after the delay and once its button exists.
    if (_showing == Step::None && !_levelOver) {
        if (scene.ballCharged && !scene.ballReleased && scene.ballButton && !Known(Step::Ball))
            Show(Step::Ball);
        else if (scene.level == 1 && _sinceStart >= kBuyDelaySeconds && scene.drillButton &&
                 !Known(Step::Buy))
            Show(Step::Buy);
    }
    // Looked up anew each frame, because the scene may stop offering a button. The lesson is then
    // hidden without counting as learnt and can come back later.
    const engine::gui::GObject* target = _showing == Step::Buy    ? scene.drillButton
                                         : _showing == Step::Ball ? scene.ballButton
                                                                  : nullptr;
    if (target)
        Place(*target, _showing == Step::Buy ? scene.keepClear : nullptr, deltaTime);
    else if (_showing != Step::None)
        Hide();
}

void TutorialHand::OnPurchase() {
    // Counts even if the hand was not showing: a player who bought unprompted needs no lesson.
    Learnt(Step::Buy);
}

void TutorialHand::Learnt(Step step) {
    if (step == Step::Ball) {
        // Only marks the lesson in memory, while a purchase is saved at once below. KeepLessons
        // does the writing for the ball.
        if (!IsDone(step)) _ballLearntUnsaved = true;
    } else if (!IsDone(step)) {
        PlayerPrefs::SetInt(Key(step), 1);
        PlayerPrefs::Save();
    }
    if (_showing == step) Hide();
}

void TutorialHand::KeepLessons() {
    if (!_ballLearntUnsaved) return;
    // Cleared before the write, so a second call, such as the destructor's after an earlier one,
    // does not write again.
    _ballLearntUnsaved = false;
    PlayerPrefs::SetInt(Key(Step::Ball), 1);
    PlayerPrefs::Save();  // a failure is logged, and the value stays pending for the store's next write
}

void TutorialHand::EndLevel() {
    // The flag only keeps Update from starting a lesson; one already showing has to be hidden here
    // as well.
    _levelOver = true;
    Hide();
}

void TutorialHand::Hide() {
    _showing = Step::None;
    _hand->SetVisible(false);
    _buyWords->SetVisible(false);
    _ballWords->SetVisible(false);
}

const engine::gui::GTextField& TutorialHand::words() const {
    // Falls back to the buying words when nothing is showing, which is why text() tests for None
    // first.
    return _showing == Step::Ball ? *_ballWords : *_buyWords;
}

std::string TutorialHand::text() const {
    return _showing == Step::None ? std::string() : words().text();
}

void TutorialHand::Show(Step step) {
    // Done at the first lesson only; re-adding moves the three to the top of the layer, with the
    // words above the hand.
    if (!_shownBefore) {
        // Over whatever the display gained since the load.
        _layer.AddChild(_hand);
        _layer.AddChild(_buyWords);
        _layer.AddChild(_ballWords);
        _shownBefore = true;
    }
    _showing = step;
    // Each lesson starts with the hand at rest.
    _pulse = 0;
    _hand->SetVisible(true);
    (step == Step::Buy ? _buyWords : _ballWords)->SetVisible(true);
}

void TutorialHand::Build() {
    _hand = std::make_shared<engine::gui::GComponent>();
    _hand->SetName("TutorialHand");
    _hand->SetSize(kHandWidth, kHandHeight);
    // The fingertip is both pivot and anchor: SetXY then places the tip itself, and the tapping
    // scale shrinks the hand towards it instead of sliding it off the button.
    _hand->SetPivot(kTipX / kHandWidth, kTipY / kHandHeight, true);
    _hand->SetTouchable(false);
    const Color skin(1.0f, 0.86f, 0.7f, 1), outline(0.25f, 0.15f, 0.1f, 1), sleeve(0.16f, 0.42f, 0.85f, 1);
    struct Piece {
        float x, y, w, h;
        Color fill;
    };
    // Sleeve, palm, thumb, three folded fingers and the pointing one.
    const Piece pieces[] = {
        {20, 0, 74, 26, sleeve}, {14, 24, 84, 62, skin}, {90, 38, 20, 36, skin}, {40, 80, 20, 24, skin},
        {58, 80, 20, 22, skin},  {76, 80, 20, 18, skin}, {14, 76, 28, 74, skin},
    };
    // Later pieces cover earlier ones, so the order in the table matters: the pointing finger
    // comes last and lies over the palm.
    for (const Piece& p : pieces) {
        auto g = std::make_shared<engine::gui::GGraph>();
        g->DrawRect(p.w, p.h, 3, outline, p.fill);
        g->SetXY(p.x, p.y);
        g->SetTouchable(false);
        _hand->AddChild(g);
    }
    _hand->SetVisible(false);
    _layer.AddChild(_hand);
    _buyWords = BuildWords("TutorialHandText", ui::GameText::HAND_0());
    _ballWords = BuildWords("TutorialBallText", ui::GameText::HAND_1());
}

std::shared_ptr<engine::gui::GTextField> TutorialHand::BuildWords(const char* name, const std::string& text) {
    auto words = std::make_shared<engine::gui::GTextField>();
    words->SetName(name);
    engine::text::TextFormat format;
    format.size = 34;
    format.bold = true;
    format.color = Color::white();
    format.outline = 3;
    format.outlineColor = Color(0.1f, 0.13f, 0.2f, 1);
    words->SetTextFormat(format);
    words->SetAlign(engine::gui::AlignType::Center);
    words->SetVerticalAlign(engine::gui::VertAlignType::Middle);
    words->SetSingleLine(true);
    words->SetAutoSize(engine::gui::AutoSizeType::Shrink);  // a long translation shrinks, never spills
    words->SetSize(kLabelWidth, kLabelHeight);
    words->SetTouchable(false);
    words->SetText(text);
    words->SetVisible(false);
    _layer.AddChild(words);
    return words;
}

void TutorialHand::Place(const engine::gui::GObject& target, const engine::gui::GObject* keepClear,
                         float deltaTime) {
    // Wrapped to one period, so the value stays small however long the lesson shows.
    _pulse = std::fmod(_pulse + deltaTime, kPulseSeconds);
    // 0 at rest, 1 at the press: the finger taps the button and grows back.
    const float press = 0.5f - 0.5f * std::cos(_pulse / kPulseSeconds * 2 * engine::Mathf::PI);
    // The button may sit under another parent, so its middle goes through global coordinates into
    // the layer's.
    const engine::Vector2 tip =
        _layer.GlobalToLocal(target.LocalToGlobal({target.width() * 0.5f, target.height() * 0.5f}));
    // At rest the tip hovers 16 above the button's middle at full size; at the press it touches
    // the middle at scale 0.88.
    _hand->SetXY(tip.x, tip.y - 16 * (1 - press));
    _hand->SetScale(1 - 0.12f * press, 1 - 0.12f * press);
    engine::gui::GTextField& label = _showing == Step::Ball ? *_ballWords : *_buyWords;
    float labelWidth = kLabelWidth;
    // Centred over the tip but kept inside the layer. On a layer 720 wide with the tip at x = 600,
    // 600 - 330 = 270 is cut to 60. On a layer narrower than the label the upper limit becomes 0
    // and the label starts at the left edge.
    float labelX = std::clamp(tip.x - kLabelWidth * 0.5f, 0.0f, std::max(0.0f, _layer.width() - kLabelWidth));
    // Measured from the hand at rest, whose top is 162 above the button's middle. With the middle
    // at y = 1000 the hand starts at 838 and the words span 770 to 830, leaving the gap of 8.
    const float labelY = tip.y - kTipY - 16 - kLabelGap - kLabelHeight;
    if (keepClear) {
        const engine::Vector2 a = _layer.GlobalToLocal(keepClear->LocalToGlobal({0, 0}));
        const engine::Vector2 b =
            _layer.GlobalToLocal(keepClear->LocalToGlobal({keepClear->width(), keepClear->height()}));
        // Built from the smaller coordinates and absolute differences, so it is a proper rectangle
        // whichever way round the two corners come out.
        const engine::Rect clear(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x),
                                 std::abs(b.y - a.y));
        if (clear.Overlaps(engine::Rect(labelX, labelY, labelWidth, kLabelHeight))) {
            // Only the words' own width, as near the tip's column as the place beside them allows; a
            // translation longer than the room left shrinks.
            const float right = std::max(0.0f, _layer.width() - kEdgeMargin);
            const float left = std::min(clear.xMax() + kLabelGap, right);
            const float room = right - left;
            labelWidth = std::min(label.layout().width() + 2 * engine::gui::GTextField::kGutter, room);
            // The words move to the right of the area kept clear. If that ends at x = 200 on a
            // layer 720 wide, left is 208, right 704 and room 496; words 400 wide with the tip at
            // 250 would start at 50 and are moved to 208. Limiting the width to the room keeps the
            // upper bound from falling below the lower one, which std::clamp requires.
            labelX = std::clamp(tip.x - labelWidth * 0.5f, left, left + room - labelWidth);
        }
    }
    // Set every frame from the full width, so the label widens again once it no longer overlaps.
    label.SetSize(labelWidth, kLabelHeight);
    label.SetXY(labelX, labelY);
}

}  // namespace Game
