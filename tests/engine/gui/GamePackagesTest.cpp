// The game's packages hold every component, child, controller and transition the screens look up,
// at the addresses they use; the level table's icons exist; every translation file covers every text.
#include <nlohmann/json.hpp>
#include <set>

#include "GameUiFixture.h"
#include "engine/gui/Controller.h"
#include "engine/gui/GButton.h"
#include "engine/gui/GGraph.h"
#include "engine/gui/GImage.h"
#include "engine/gui/GLoader.h"
#include "engine/gui/GRichTextField.h"
#include "engine/platform/Languages.h"

namespace engine::gui::test {
namespace {

// The kinds of child the catalogue can ask for; IsKind maps each one to a GUI class.
enum class Kind { Text, RichText, Image, Loader, Graph, Component, Button };

// One child a frame must have, found by name. If src is null, only the kind is checked and not the
// item it comes from.
struct Part {
    const char* name;
    Kind kind;
    const char* src = nullptr;  // a child component: the item it is built from
};

// What one package item must contain. The button flag works both ways: true demands a GButton,
// false demands that the object is not one.
struct Entry {
    const char* url;
    const char* name;
    bool button;
    std::vector<Part> children;
    std::vector<const char*> controllers, transitions;
};

// The table is built on the first call and shared afterwards, so the reference stays valid for the
// whole run. Nested components have rows of their own: btnBuy is listed as a child of the main
// frame and again with its own children, because the checks go just one level deep.
const std::vector<Entry>& Catalogue() {
    using K = Kind;
    static const std::vector<Entry> entries = {
        {"ui://itbhc66yj07r3",
         "GameMainFrame",
         false,
         {{"btnReleaseIronBall", K::Button, "ui://itbhc66yc4svy"},
          {"comProgressBar", K::Component, "ui://itbhc66ykan61n"},
          {"comCoinCount", K::Component, "ui://itbhc66yj07r0"},
          {"btnBuyWorker_1", K::Button, "ui://itbhc66yn4gmo"},
          {"btnBuyWorker_2", K::Button, "ui://itbhc66yn4gmo"},
          {"btnBuyWorker_3", K::Button, "ui://itbhc66yn4gmo"}},
         {"ctrlIronBall"},
         {"transHideUI", "transShowIronBall"}},
        {"ui://itbhc66yn4gmo",
         "btnBuy",
         true,
         {{"imgIcon", K::Loader}, {"comPrice", K::Component, "ui://itbhc66yn4gmt"}},
         {"button"},
         {}},
        {"ui://itbhc66yn4gmt", "comPrice", false, {{"txtCoinCount", K::Text}}, {}, {}},
        {"ui://itbhc66yj07r0", "comCoinCount", false, {{"txtCoinCount", K::Text}}, {}, {}},
        {"ui://itbhc66ykan61n", "comProgressBar", false, {{"imgProgress", K::Image}}, {}, {}},
        {"ui://itbhc66yc4svy",
         "btnIronBall",
         true,
         {{"imgBgRotateLight", K::Image},
          {"imgBgLight", K::Image},
          {"imgColorfullWithOutlight", K::Image},
          {"imgColorfull", K::Image},
          {"imgGray", K::Image}},
         {"button"},
         {"transRotateLight"}},
        {"ui://itbhc66yihp81h",
         "comUpgradeMsg",
         false,
         {{"imgIcon", K::Loader}, {"txtOriginalAttack", K::Text}, {"txtNewAttack", K::Text}},
         {},
         {}},
        {"ui://itbhc66ysuvk1c",
         "LevelFinishFrame",
         false,
         {{"btnNextLevel", K::Button},
          {"txtLevelNum", K::Text},
          {"comUpgradeMsg_1", K::Component, "ui://itbhc66yihp81h"},
          {"comUpgradeMsg_2", K::Component, "ui://itbhc66yihp81h"},
          {"comUpgradeMsg_3", K::Component, "ui://itbhc66yihp81h"}},
         {},
         {"trnsOpenWindow", "trnsShowUpgradeMsg"}},
        {"ui://itbhc66ysuvk15",
         "LevelFailFrame",
         false,
         {{"btnReplayLevel", K::Button},
          {"txtLevelNum", K::Text},
          {"comUpgradeMsg_1", K::Component, "ui://itbhc66yihp81h"},
          {"comUpgradeMsg_2", K::Component, "ui://itbhc66yihp81h"},
          {"comUpgradeMsg_3", K::Component, "ui://itbhc66yihp81h"}},
         {},
         {"trnsOpenWindow", "trnsShowUpgradeMsg"}},
        {"ui://q1gudxmwf75q1",
         "PreloadFrame",
         false,
         {{"gpTop", K::Graph}, {"gpMiddle", K::Graph}, {"gpBottom", K::Graph}, {"lblTitle", K::Text}},
         {},
         {}},
        {"ui://q1gudxmw9a0l2whx",
         "FullBannerRootFrame",
         false,
         {{"comBannerHolder", K::Component, "ui://q1gudxmw9a0l2why"}},
         {},
         {}},
        {"ui://q1gudxmw9a0l2why",
         "BannerPlaceHolder",
         false,
         {{"gpHolder", K::Image}},
         {"ctrlState"},
         {"tlShowUp"}},
        {"ui://3rjrb3qah43pt2wk4",
         "FlashTipFrame",
         false,
         {{"imgBG", K::Image}, {"txtTips", K::RichText}},
         {},
         {"tlFadeIn", "tlFadeOut"}},
        {"ui://3rjrb3qailw1t2wjq", "PrefabEffectWrapper", false, {{"gpHolder", K::Graph}}, {}, {}},
        {"ui://3rjrb3qailw1t2wjr",
         "ZefSettleEffect",
         false,
         {{"wrpPfbEft", K::Component, "ui://3rjrb3qailw1t2wjq"}},
         {},
         {}},
    };
    return entries;
}

// Tests the class of the built object. A dynamic_cast also accepts derived classes, so a Component
// check passes for a button as well; ask for Button where that matters.
bool IsKind(const GObject& o, Kind k) {
    switch (k) {
        case Kind::Text:
            // A rich text field can pass the first cast too, so it is ruled out to keep Text and
            // RichText distinct.
            return dynamic_cast<const GTextField*>(&o) && !dynamic_cast<const GRichTextField*>(&o);
        case Kind::RichText:
            return dynamic_cast<const GRichTextField*>(&o) != nullptr;
        case Kind::Image:
            return dynamic_cast<const GImage*>(&o) != nullptr;
        case Kind::Loader:
            return dynamic_cast<const GLoader*>(&o) != nullptr;
        case Kind::Graph:
            return dynamic_cast<const GGraph*>(&o) != nullptr;
        case Kind::Component:
            return dynamic_cast<const GComponent*>(&o) != nullptr;
        case Kind::Button:
            return dynamic_cast<const GButton*>(&o) != nullptr;
    }
    // Reached only by a value outside the enum, as each case above returns. A new Kind needs its
    // own case, or its parts fail here.
    return false;
}

using GamePackagesTest = GameUiTest;

TEST_F(GamePackagesTest, EveryScreenPartIsWhereTheScreensLookForIt) {
    for (const Entry& e : Catalogue()) {
        SCOPED_TRACE(e.name);
        // The item is found by address but built by package and name, and the built object must
        // report the same address. This proves that both ways of looking it up lead to one item.
        const PackageItem* item = UIPackage::GetItemByURL(e.url);
        // The ASSERT checks guard pointers used further down and end the test at the first gap;
        // the EXPECT checks let the remaining parts be reported too.
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->name, e.name);
        auto made = UIPackage::CreateObject<GComponent>(item->owner->name(), e.name);
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->resourceURL(), e.url);
        EXPECT_EQ(dynamic_cast<GButton*>(made.get()) != nullptr, e.button);
        for (const Part& p : e.children) {
            auto c = made->GetChild(p.name);
            ASSERT_NE(c, nullptr) << p.name;
            EXPECT_TRUE(IsKind(*c, p.kind)) << p.name;
            if (p.src) {
                EXPECT_EQ(c->resourceURL(), p.src) << p.name;
            }
        }
        // Controllers and transitions are looked up on the frame itself, not on its children.
        for (const char* name : e.controllers) EXPECT_NE(made->GetController(name), nullptr) << name;
        for (const char* name : e.transitions) EXPECT_NE(made->GetTransition(name), nullptr) << name;
    }
}

TEST_F(GamePackagesTest, ButtonsThatTheCodePressHaveTheStatesItSelects) {
    // The iron ball is pressed by selecting page 1 of its first controller; buy buttons grey out.
    auto ball = UIPackage::CreateObjectFromURL("ui://itbhc66yc4svy")->As<GComponent>();
    ASSERT_NE(ball->GetControllerAt(0), nullptr);
    // Pages count from 0, so two pages are what makes page 1 selectable.
    EXPECT_EQ(ball->GetControllerAt(0)->pageCount(), 2);
    auto buy = UIPackage::CreateObjectFromURL("ui://itbhc66yn4gmo")->As<GButton>();
    // The test never selects a page itself: greying the button must move its controller to the
    // disabled page.
    buy->SetGrayed(true);
    EXPECT_EQ(buy->GetController("button")->selectedPage(), "disabled");
}

TEST_F(GamePackagesTest, TheLevelTableIconsAreImagesOfGameMain) {
    const auto table = nlohmann::json::parse(ReadAsset("Configs/tblevel.json"));
    // Levels repeat the same icons, so a set keeps each address once, and the count below is of
    // distinct icons over the whole table.
    std::set<std::string> urls;
    for (const auto& level : table)
        for (const auto& c : level.at("lst_commodity")) urls.insert(c.at("icon_url").get<std::string>());
    ASSERT_EQ(urls.size(), 3u);
    for (const std::string& url : urls) {
        const PackageItem* item = UIPackage::GetItemByURL(url);
        ASSERT_NE(item, nullptr) << url;
        EXPECT_EQ(item->owner->name(), "GameMain") << url;
        EXPECT_EQ(item->type, PackageItemType::Image) << url;
    }
}

// A text to be translated: the key the translation files use, and the English words stored in the
// package.
struct Text {
    std::string key, english;
};

// Words of the packages' texts and button titles; numbers and empty texts are the code's.
std::vector<Text> PackageTexts() {
    // Reads the package files directly instead of building objects, so texts of components no
    // screen test opens are covered as well.
    std::vector<Text> out;
    for (const char* file : {"UI/Preload.json", "UI/GameMain.json", "UI/Gears.json"}) {
        const auto pkg = nlohmann::json::parse(ReadAsset(file));
        for (const auto& item : pkg.at("items")) {
            // Only components have children with texts; other items are passed over.
            if (item.at("type") != "component") continue;
            for (const auto& c : item.value("children", nlohmann::json::array())) {
                const bool isText = c.at("type") == "text" || c.at("type") == "richtext";
                // Text fields store their words under "text", other children under "title". A
                // child without the field yields an empty string and is dropped by the next check.
                const std::string text = c.value(isText ? "text" : "title", "");
                // Drops a text made up of digits alone: "12" is skipped, while "LEVEL 7" stays
                // because of its letters.
                if (text.empty() || text.find_first_not_of("0123456789") == std::string::npos) continue;
                // The key joins package id, item id and child name: package ab, item cd and child
                // txt give abcd-txt. It has to match the keys in the translation files exactly, or
                // every lookup fails.
                out.push_back({pkg.at("id").get<std::string>() + item.at("id").get<std::string>() + "-" +
                                   c.at("name").get<std::string>(),
                               text});
            }
        }
    }
    return out;
}

TEST_F(GamePackagesTest, EveryLanguageTranslatesEveryText) {
    const std::vector<Text> texts = PackageTexts();
    // With an empty list the loops below would check nothing and still pass.
    ASSERT_FALSE(texts.empty());
    // Proper names, which must read the same in every language. Add a text here if it is meant to
    // stay untranslated.
    const std::set<std::string> names = {"Wreck Crew"};
    for (const engine::Language& language : engine::kLanguages) {
        const std::string code(language.code);
        SCOPED_TRACE(code);
        const std::string file = "Langue/" + code + "_ui.xml";
        // Declared before the load, so that whatever the load logs is caught in it.
        LogCapture log;
        ASSERT_TRUE(UIPackage::SetStringsSource(ReadAsset(file), file));
        // The streamed message is evaluated only when the check fails, so front() is never called
        // on an empty list.
        EXPECT_TRUE(log.lines.empty()) << log.lines.front().text;
        const bool english = code == "en_US";
        for (const Text& t : texts) {
            const std::string* s = TranslationSource::inst().Find(t.key);
            ASSERT_NE(s, nullptr) << t.key;
            EXPECT_FALSE(s->empty()) << t.key;
            // Three cases: a proper name must equal the English, so must any text in the English
            // file, and in other languages a text equal to the English counts as forgotten.
            if (names.count(t.english))
                EXPECT_EQ(*s, t.english) << t.key;
            else if (english)
                EXPECT_EQ(*s, t.english) << t.key;
            else
                EXPECT_NE(*s, t.english) << t.key << " is left in English";
        }
    }
}

TEST_F(GamePackagesTest, ABuiltFrameShowsTheTranslatedTexts) {
    const std::string file = "Langue/de_ui.xml";
    // The strings are set before the frame is built, and no text is assigned afterwards, so what
    // is read below comes from the translation applied during building.
    ASSERT_TRUE(UIPackage::SetStringsSource(ReadAsset(file), file));
    auto fail = UIPackage::CreateObject<GComponent>("GameMain", "LevelFailFrame");
    // A button gives its title through text(), just as a text field gives its words.
    EXPECT_EQ(fail->GetChild("btnReplayLevel")->text(), "Nochmal");
    EXPECT_EQ(fail->GetChild("txtTitle")->text(), "Stufe verloren");
}

}  // namespace
}  // namespace engine::gui::test
