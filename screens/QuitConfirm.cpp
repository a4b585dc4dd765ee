/*
 * Asks the player whether to quit, on a full-screen panel that is built at the first Show and kept
 * for later ones. Whether the question is showing is read from the panel's parent, not from a flag
 * of its own, so adding and removing the panel is the whole state change. Show stops game time and
 * Hide restores it; the stay button only hides, while the quit button goes through Confirm, which
 * hides, saves and then quits.
 */
#include "screens/QuitConfirm.h"

#include <string>

#include "engine/core/Application.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Time.h"
#include "engine/gui/GButton.h"
#include "engine/gui/GGraph.h"
#include "engine/gui/GLoader.h"
#include "engine/gui/GRoot.h"
#include "engine/gui/GTextField.h"
#include "engine/gui/UIPackage.h"
#include "screens/RightToLeftRow.h"
#include "ui/localisation/GameText.h"

namespace Game {

using engine::Color;
using engine::gui::GRoot;

namespace {
constexpr float kPanelWidth = 560, kPanelHeight = 340;
constexpr const char* kPanelImage = "ui://itbhc66yim17";  // GameMain's rounded result panel

// Builds a button from a "GameMain" skin, or a 220 by 100 green block when the package cannot
// supply it, so the caller gets a usable button either way.
std::shared_ptr<engine::gui::GButton> MakeButton(const char* skin, const std::string& title) {
    auto button = engine::gui::UIPackage::CreateObject<engine::gui::GButton>("GameMain", skin);
    if (!button) {
        // Without the package skin: a plain block that still takes the click.
        button = std::make_shared<engine::gui::GButton>();
        auto bg = std::make_shared<engine::gui::GGraph>();
        bg->DrawRect(220, 100, 0, Color::clear(), Color(0.3f, 0.7f, 0.3f, 1));
        button->AddChild(bg);
        button->SetSize(220, 100);
    }
    button->SetTitle(title);
    return button;
}
}  // namespace

QuitConfirm::QuitConfirm() = default;

QuitConfirm::~QuitConfirm() {
    if (_panel) _panel->Dispose();
}

void QuitConfirm::Build() {
    GRoot& root = GRoot::inst();
    _panel = std::make_shared<engine::gui::GComponent>();
    _panel->SetName("QuitConfirm");
    _panel->SetSize(root.width(), root.height());
    // Together with the dim layer's relation to the panel below, this keeps the whole screen
    // covered when the root changes size.
    _panel->AddRelation(&root, engine::gui::RelationType::Size);
    _panel->SetOpaque(true);  // nothing below takes touches while it asks

    auto dim = std::make_shared<engine::gui::GGraph>();
    dim->DrawRect(root.width(), root.height(), 0, Color::clear(), Color(0, 0, 0, 0.55f));
    dim->AddRelation(_panel.get(), engine::gui::RelationType::Size);
    dim->SetFillsWindow(true);
    _panel->AddChild(dim);

    auto box = std::make_shared<engine::gui::GComponent>();
    box->SetSize(kPanelWidth, kPanelHeight);
    // The result windows' rounded panel; a flat one when the package is not there.
    std::shared_ptr<engine::gui::GObject> boxBg;
    // Checked before a loader is made, since a loader with an unknown URL would leave the question
    // without a background.
    if (engine::gui::UIPackage::GetItemByURL(kPanelImage)) {
        auto panel = std::make_shared<engine::gui::GLoader>();
        panel->SetFill(engine::gui::FillType::ScaleFree);
        panel->SetUrl(kPanelImage);
        panel->SetSize(kPanelWidth, kPanelHeight);
        boxBg = panel;
    } else {
        auto flat = std::make_shared<engine::gui::GGraph>();
        flat->DrawRect(kPanelWidth, kPanelHeight, 4, Color(0.16f, 0.2f, 0.3f, 1), Color(1, 0.97f, 0.88f, 1));
        boxBg = flat;
    }
    box->AddChild(boxBg);
    auto question = std::make_shared<engine::gui::GTextField>();
    engine::text::TextFormat format;
    format.size = 44;
    format.bold = true;
    format.color = Color(0.16f, 0.2f, 0.3f, 1);
    question->SetTextFormat(format);
    question->SetAlign(engine::gui::AlignType::Center);
    question->SetVerticalAlign(engine::gui::VertAlignType::Middle);
    question->SetSingleLine(true);
    question->SetAutoSize(engine::gui::AutoSizeType::Shrink);  // a long translation shrinks, never spills
    question->SetSize(kPanelWidth - 40, 80);
    question->SetXY(20, 50);
    question->SetText(ui::GameText::QUIT_0());
    box->AddChild(question);

    _btnQuit = MakeButton("btnOrange", ui::GameText::QUIT_1());
    _btnStay = MakeButton("btnGreen", ui::GameText::QUIT_2());
    const float scale = 0.7f;
    for (auto* b : {_btnQuit.get(), _btnStay.get()}) b->SetScale(scale, scale);
    // Scaled size, taken from the quit button and used for both, so the two skins are expected to
    // be equally large. With the plain 220 by 100 block it is 154 by 70: the left button then
    // starts at 560 * 0.25 - 77 = 63, the right one at 343, and both at y = 340 - 70 - 40 = 230.
    const float bw = _btnQuit->width() * scale, bh = _btnQuit->height() * scale;
    // The way on (stay) comes first in reading order: left, or right in a right-to-left language.
    const bool rtl = ReadsRightToLeft();
    _btnStay->SetXY(kPanelWidth * (rtl ? 0.75f : 0.25f) - bw / 2, kPanelHeight - bh - 40);
    _btnQuit->SetXY(kPanelWidth * (rtl ? 0.25f : 0.75f) - bw / 2, kPanelHeight - bh - 40);
    box->AddChild(_btnStay);
    box->AddChild(_btnQuit);
    _btnStay->onClick.Add([this] { Hide(); });
    _btnQuit->onClick.Add([this] { Confirm(); });
    _panel->AddChild(box);
    box->Center(true);
}

void QuitConfirm::Show() {
    if (!_panel) Build();
    GRoot& root = GRoot::inst();
    _panel->SetSize(root.width(), root.height());
    // Only the first Show records the time scale. A second one while the question is up would
    // record the 0 set here, and Hide would then leave the level frozen.
    if (!isShowing()) {
        // The level holds still while the player decides.
        _timeScaleBefore = engine::Time::timeScale();
        engine::Time::setTimeScale(0);
    }
    // Added anew at each Show, so the question lands above whatever joined the root in the
    // meantime.
    root.AddChild(_panel);
}

void QuitConfirm::Hide() {
    // Without a showing question there is no recorded scale to put back; a stray call would
    // overwrite the current one with an old value.
    if (!isShowing()) return;
    _panel->RemoveFromParent();
    engine::Time::setTimeScale(_timeScaleBefore);
}

bool QuitConfirm::isShowing() const {
    return _panel && _panel->parent() != nullptr;
}

void QuitConfirm::Confirm() {
    // Hiding first gives the time scale back before the preferences are written and the
    // application is asked to quit.
    Hide();
    engine::PlayerPrefs::Save();
    engine::Application::Quit();
}

}  // namespace Game
