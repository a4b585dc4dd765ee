/*
 * Turns the M and S keys into mute switches and confirms each with a sign near the top of the
 * screen. A switch flips the sound tool's state, reads the new state back to choose the text and
 * hands it to Show, which builds the sign on first use, places it and restarts its countdown.
 * Update, called each frame, runs that countdown and takes the sign off the root when it ends.
 */
#include "screens/SoundSwitch.h"

#include "engine/core/Input.h"
#include "engine/gui/GGraph.h"
#include "engine/gui/GRoot.h"
#include "engine/gui/GTextField.h"
#include "foundation/audio/SoundTool.h"
#include "ui/localisation/GameText.h"

namespace Game {

using engine::Color;
using engine::gui::GRoot;

namespace {
constexpr float kSignWidth = 520, kSignHeight = 84;
// From the top of the stage, below the coin counter.
constexpr float kSignTop = 0.2f;
}  // namespace

SoundSwitch::SoundSwitch() = default;

SoundSwitch::~SoundSwitch() {
    if (_sign) _sign->Dispose();
}

// Keys are read before the countdown, so a sign opened in this frame already loses this frame's
// time. The caller must pass unscaled time, or the sign would stay up while the time scale is 0.
void SoundSwitch::Update(float unscaledDeltaTime) {
    if (engine::Input::GetKeyDown(engine::KeyCode::M)) SwitchMusic();
    if (engine::Input::GetKeyDown(engine::KeyCode::S)) SwitchEffects();
    if (!isShowing()) return;
    _timeLeft -= unscaledDeltaTime;
    // Only detached, not disposed: the next press reuses the sign, and its text can still be read.
    if (_timeLeft <= 0) _sign->RemoveFromParent();
}

void SoundSwitch::SwitchMusic() {
    foundation::SoundTool& tool = foundation::SoundTool::inst();
    tool.SwitchMusicMute();
    // Read after the switch, so the text names the state just reached.
    Show(tool.musicMute() ? ui::GameText::SOUND_1() : ui::GameText::SOUND_0());
}

void SoundSwitch::SwitchEffects() {
    foundation::SoundTool& tool = foundation::SoundTool::inst();
    tool.SwitchSfxMute();
    Show(tool.sfxMute() ? ui::GameText::SOUND_3() : ui::GameText::SOUND_2());
}

bool SoundSwitch::isShowing() const {
    return _sign && _sign->parent() != nullptr;
}

std::string SoundSwitch::text() const {
    return _txt ? _txt->text() : std::string();
}

void SoundSwitch::Build() {
    _sign = std::make_shared<engine::gui::GComponent>();
    _sign->SetName("SoundSwitchSign");
    _sign->SetSize(kSignWidth, kSignHeight);
    _sign->SetTouchable(false);
    auto bg = std::make_shared<engine::gui::GGraph>();
    bg->DrawRect(kSignWidth, kSignHeight, 3, Color(1, 1, 1, 0.85f), Color(0.1f, 0.13f, 0.2f, 0.8f));
    bg->SetTouchable(false);
    _sign->AddChild(bg);
    _txt = std::make_shared<engine::gui::GTextField>();
    engine::text::TextFormat format;
    format.size = 38;
    format.bold = true;
    format.color = Color::white();
    _txt->SetTextFormat(format);
    _txt->SetAlign(engine::gui::AlignType::Center);
    _txt->SetVerticalAlign(engine::gui::VertAlignType::Middle);
    _txt->SetSingleLine(true);
    _txt->SetAutoSize(engine::gui::AutoSizeType::Shrink);  // a long translation shrinks, never spills
    // Leaves 16 on the left and right and 8 above and below: 488 by 68 inside the 520 by 84 sign.
    _txt->SetSize(kSignWidth - 32, kSignHeight - 16);
    _txt->SetXY(16, 8);
    _txt->SetTouchable(false);
    _sign->AddChild(_txt);
}

void SoundSwitch::Show(const std::string& text) {
    // Build makes the sign and its text field together, so checking the sign is enough before
    // using the text.
    if (!_sign) Build();
    _txt->SetText(text);
    GRoot& root = GRoot::inst();
    // Worked out at each press, so the sign follows a resized root. On a root of 720 by 1280 it
    // sits at x = (720 - 520) / 2 = 100 and y = 256.
    _sign->SetXY((root.width() - kSignWidth) / 2, root.height() * kSignTop);
    root.AddChild(_sign);  // on top, also over a question already showing
    // A press while a sign is up replaces its text and gives it the full time again.
    _timeLeft = kShowSeconds;
}

}  // namespace Game
