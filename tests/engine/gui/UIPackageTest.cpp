/*
 * Checks loading UI packages, building objects from their items, and refusing bad input. A package
 * is added by its resource path, its items are found by address, and CreateObject builds an item
 * with its children, controllers and transitions. Classes bound to an item, and translated
 * strings, take effect on objects built afterwards. The tests for malformed packages write their
 * own JSON file and check that it is refused with a message pointing at the faulty element.
 */
#include <fstream>

#include "UiTestSupport.h"
#include "engine/gui/Controller.h"
#include "engine/gui/GButton.h"
#include "engine/gui/GGraph.h"
#include "engine/gui/GImage.h"
#include "engine/gui/GList.h"
#include "engine/gui/GLoader.h"
#include "engine/gui/GRichTextField.h"
#include "engine/gui/Transition.h"

namespace engine::gui::test {
namespace {

class UIPackageTest : public UiTest {};

TEST_F(UIPackageTest, BuildsAComponentWithItsChildrenControllersAndTransitions) {
    Sample();
    auto main = UIPackage::CreateObject<GComponent>("Sample", "Main");
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->resourceURL(), "ui://tst01abcm1");
    EXPECT_EQ(main->size(), Vector2(720, 1280));

    auto bg = main->GetChild<GGraph>("bg");
    ASSERT_NE(bg, nullptr);
    EXPECT_EQ(bg->color(), Color::FromBytes(0x1E, 0x2A, 0x44));

    auto coin = main->GetChild<GImage>("imgCoin");
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->xy(), Vector2(100, 240));
    EXPECT_EQ(coin->size(), Vector2(64, 64));
    // The texture keeps its own width of 32 while the image is shown at 64, so the instance size
    // does not come from the picture.
    EXPECT_EQ(coin->texture().width(), 32);

    auto ok = main->GetChild<GButton>("btnOk");
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->title(), "OK");
    EXPECT_EQ(ok->size(), Vector2(200, 80));
    // The button's own children follow its instance size through their relations.
    EXPECT_EQ(ok->GetChild("bgUp")->size(), Vector2(200, 80));
    // Controllers start on their first state here: the button shows "up" until it is touched.
    ASSERT_NE(ok->buttonController(), nullptr);
    EXPECT_EQ(ok->buttonController()->selectedPage(), "up");
    EXPECT_TRUE(main->GetChild("btnLocked")->grayed());

    auto loader = main->GetChild<GLoader>("ldrIcon");
    ASSERT_NE(loader, nullptr);
    ASSERT_NE(loader->texture(), nullptr);
    // The rectangle is where the loader puts its content inside itself, not the size of the
    // texture.
    EXPECT_EQ(loader->contentRect(), Rect(0, 0, 140, 140));

    ASSERT_NE(main->GetChild<GRichTextField>("txtRich"), nullptr);
    auto list = main->GetChild<GList>("lstItems");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->numItems(), 4);
    EXPECT_EQ(list->GetChildAt(1)->text(), "Two");
    EXPECT_FLOAT_EQ(list->GetChildAt(1)->x(), 180);  // 160 wide items, 20 apart
    EXPECT_FLOAT_EQ(list->GetChildAt(3)->height(), 80);

    ASSERT_NE(main->GetController("c1"), nullptr);
    ASSERT_NE(main->GetTransition("tIn"), nullptr);
    EXPECT_FLOAT_EQ(main->GetTransition("tIn")->totalDuration(), 0.6f);
}

TEST_F(UIPackageTest, AddressesResolveByIdsOrByNames) {
    Sample();
    // A second package, so that both forms of address are tried with more than one package
    // present.
    ASSERT_NE(UIPackage::AddPackage("UI/GameMainStub"), nullptr);
    struct Case {
        const char* url;
        const char* item;  // none: unresolved
    };
    const Case cases[] = {
        {"ui://tst01abck1", "coin"},
        {"ui://Sample/coin", "coin"},
        {"ui://itbhc66yj07r3", "GameMainFrame"},
        {"ui://GameMainStub/GameMainFrame", "GameMainFrame"},
        {"ui://tst01abczz", nullptr},
        {"tst01abck1", nullptr},
        {"ui://Nope/coin", nullptr},
        {"ui://", nullptr},
    };
    for (const Case& c : cases) {
        const PackageItem* item = UIPackage::GetItemByURL(c.url);
        // An expected null ends the case here, before the lines below read the item's name.
        if (!c.item) {
            EXPECT_EQ(item, nullptr) << c.url;
            continue;
        }
        ASSERT_NE(item, nullptr) << c.url;
        EXPECT_EQ(item->name, c.item) << c.url;
    }
    // The way back, from names to an address, gives the form with ids.
    EXPECT_EQ(UIPackage::GetItemURL("Sample", "Main"), "ui://tst01abcm1");
    auto frame = UIPackage::CreateObjectFromURL("ui://itbhc66yj07r3");
    ASSERT_NE(frame, nullptr);
    EXPECT_NE(frame->As<GComponent>()->GetChild("txtCoinCount"), nullptr);
}

// The generated-class pattern: a class bound to its item, built by the package, taking its children once.
class TestButton : public GButton {};
// Stands in the place of the plain component for the item "Main". It looks up its children in
// OnConstruct, so the package must have built them by the time that is called.
class TestMainFrame : public GComponent {
public:
    static std::shared_ptr<TestMainFrame> CreateInstance() {
        // Gives null if the item is not bound to this class, because the package then builds an
        // object of another type.
        return UIPackage::CreateObject<TestMainFrame>("Sample", "Main");
    }
    void OnConstruct() override {
        ++constructs;
        // Gets the child as a TestButton, which works only if the button's item was bound before
        // the frame was built.
        btnOk = GetChild<TestButton>("btnOk");
        tIn = GetTransition("tIn");
    }
    int constructs = 0;
    std::shared_ptr<TestButton> btnOk;
    // Owned by the component itself, so a plain pointer is enough.
    Transition* tIn = nullptr;
};

TEST_F(UIPackageTest, BoundClassesAreBuiltForTheirItemsAndTakeTheirChildrenOnce) {
    Sample();
    // Both bindings must be in place before the instance is made, since building "Main" also
    // builds the button in it. One is given by ids and the other by names, so both forms are
    // tried.
    UIObjectFactory::SetPackageItemExtension<TestMainFrame>("ui://tst01abcm1");
    UIObjectFactory::SetPackageItemExtension<TestButton>("ui://Sample/Button");
    auto frame = TestMainFrame::CreateInstance();
    // The bindings are global, so they are taken back before the first assertion that could end
    // the test early and leave them for later tests.
    UIObjectFactory::RemovePackageItemExtension("ui://tst01abcm1");
    UIObjectFactory::RemovePackageItemExtension("ui://Sample/Button");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->constructs, 1);
    ASSERT_NE(frame->btnOk, nullptr);
    EXPECT_EQ(frame->btnOk->title(), "OK");
    EXPECT_NE(frame->tIn, nullptr);
    // Unbound again: a plain component.
    EXPECT_EQ(UIPackage::CreateObject<TestMainFrame>("Sample", "Main"), nullptr);
}

TEST_F(UIPackageTest, ObjectsOutliveTheRemovalOfTheirPackage) {
    Sample();
    // Adding a package that is already there returns the same one and does not load a second copy.
    EXPECT_EQ(UIPackage::AddPackage("UI/Sample"), &Sample());
    auto main = UIPackage::CreateObject<GComponent>("Sample", "Main");
    ASSERT_TRUE(UIPackage::RemovePackage("Sample"));
    EXPECT_EQ(UIPackage::GetItemByURL("ui://tst01abck1"), nullptr);
    // The image built earlier still has a usable texture, although its package can no longer be
    // found.
    EXPECT_TRUE(main->GetChild<GImage>("imgCoin")->texture().valid());
    // Started only now, so it holds what the failed creation below logs.
    LogCapture log;
    EXPECT_EQ(UIPackage::CreateObject("Sample", "Main"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "\"Sample\" is not added"));
}

TEST_F(UIPackageTest, MissingPackageIsReported) {
    LogCapture log;
    EXPECT_EQ(UIPackage::AddPackage("UI/Nothing"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "UI package UI/Nothing: no such resource"));
}

// Gives each test a resource folder of its own, named after the test, so tests do not see each
// other's files. Write puts one package file there, and TearDown deletes the whole folder.
class UiMalformedPackageTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        root_ = std::filesystem::path(::testing::TempDir()) /
                ("ui_bad_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(root_ / "UI");
        // Set after the base SetUp, so that this folder is the one in use when "UI/Bad" is looked
        // up.
        FileRoots::SetResourcePath(root_);
    }
    void TearDown() override {
        std::filesystem::remove_all(root_);
        UiTest::TearDown();
    }
    // Replaces the file of the case before. The stream is a temporary that closes at the end of
    // its statement, so the text is on disk before the package is loaded.
    std::filesystem::path Write(const std::string& json) {
        const auto file = root_ / "UI" / "Bad.json";
        std::ofstream(file) << json;
        return file;
    }
    std::filesystem::path root_;
};

TEST_F(UiMalformedPackageTest, IsRefusedWithAnErrorNamingTheFileAndTheElement) {
    // Opens the package and its item list without closing them. Each case adds its own ending, so
    // the fault under test is the one thing wrong with the file.
    const std::string head = R"({"id": "bad1", "name": "Bad", "items": [)";
    // Opens a valid component that a case goes on to fill, which puts the faults at items[0]
    // (Main).
    const std::string main = R"({"id": "m", "name": "Main", "type": "component", "size": [10, 10], )";
    struct Case {
        // The element is the path to the fault, with the name in brackets after an index where
        // there is one. It is empty when the text cannot be read as JSON at all and there is no
        // element to point at.
        std::string json, element, problem;
    };
    // The number cases sit just past a limit: 1e999 is too large for a double, 1e39 fits a double
    // but not a float, and 4294967296 is 2 to the power of 32. The 300 open brackets go past the
    // limit of 256 levels. A component that contains itself has to be refused, since building it
    // would never end.
    const Case cases[] = {
        {head + main + R"("children": [{"type": "text", "name": "txt", "fontsize": 20}]}]})",
         "items[0] (Main).children[0] (txt).fontsize", "unknown field"},
        {head + main + R"("children": [{"type": "image", "name": "img", "src": "zz"}]}]})",
         "items[0] (Main).children[0] (img).src", "no item has the id \"zz\""},
        {head + main + R"("controllers": [{"name": "c1", "pages": ["a", "b"]}],
            "children": [{"type": "graph", "name": "g", "gears": [{"controller": "c1", "display": ["c"]}]}]}]})",
         "items[0] (Main).children[0] (g).gears[0].display", "controller \"c1\" has no page \"c\""},
        {head + R"({"id": "p", "name": "pic", "type": "image", "file": "nothere.png"}]})",
         "items[0] (pic).file", "cannot load \"nothere.png\""},
        {head + R"({"id": "p", "name": "pic", "type": "image", "file": "../secret.png"}]})",
         "items[0] (pic).file", "relative path inside"},
        {head + R"({"id": "a", "name": "A", "type": "component", "size": [1, 1],
            "children": [{"type": "component", "name": "self", "src": "a"}]}]})",
         "items[0] (A).children[0] (self).src", "component contains itself"},
        {head + main + R"("children": [{"type": "graph", "name": "g", "fillColor": "red"}]}]})",
         "items[0] (Main).children[0] (g).fillColor", "expected a colour"},
        {head + main +
             R"("children": [{"type": "graph", "name": "g", "relations": [{"target": "h", "types": ["width"]}]}]}]})",
         "items[0] (Main).children[0] (g).relations[0].target", "no sibling is named \"h\""},
        {head + main +
             R"("children": [{"type": "graph", "name": "g", "relations": [{"types": ["sideways"]}]}]}]})",
         "items[0] (Main).children[0] (g).relations[0].types[0]", "not a relation type"},
        {head + main +
             R"("transitions": [{"name": "t", "items": [{"type": "alpha", "target": "ghost", "value": 1}]}]}]})",
         "items[0] (Main).transitions[0] (t).items[0].target", "no child is named \"ghost\""},
        {head + main + R"("transitions": [{"name": "t", "items": [{"type": "xy", "value": 3}]}]}]})",
         "items[0] (Main).transitions[0] (t).items[0].value", "expected [x, y]"},
        {head + main +
             R"("children": []}, {"id": "m", "name": "Two", "type": "component", "size": [1, 1]}]})",
         "items[1] (Two).id", "another item has the id \"m\""},
        {head + R"({"id": "m", "name": "Main", "type": "widget"}]})", "items[0] (Main).type",
         "is not one of"},
        {R"({"id": "bad1", "name": "Bad", "items": [)", "", "not valid JSON"},
        {"1e999", "", "number overflow"},
        {head + main + R"("children": [{"type": "graph", "name": "g", "xy": [1e39, 0]}]}]})",
         "items[0] (Main).children[0] (g).xy[0]", "expected a finite number"},
        {head + main + R"("children": [{"type": "graph", "name": "g", "sortingOrder": 4294967296}]}]})",
         "items[0] (Main).children[0] (g).sortingOrder", "whole number out of range"},
        {head + std::string(300, '['), "", "nested deeper than 256 levels"},
    };
    for (const Case& c : cases) {
        const auto file = Write(c.json);
        // A new capture for each case, so that the count below covers this load alone.
        LogCapture log;
        EXPECT_EQ(UIPackage::AddPackage("UI/Bad"), nullptr) << c.element;
        // One line and no more: loading stops at the first fault, and no second message follows
        // from it.
        ASSERT_EQ(log.lines.size(), 1u) << c.element;
        const std::string& line = log.lines[0].text;
        EXPECT_EQ(log.lines[0].level, LogLevel::Error);
        EXPECT_NE(line.find(file.string()), std::string::npos) << line;
        // With an element, the path must be followed by a colon and the problem. Without one, the
        // search is for an empty string, which is found in any line.
        EXPECT_NE(line.find(c.element + (c.element.empty() ? "" : ": ")), std::string::npos) << line;
        EXPECT_NE(line.find(c.problem), std::string::npos) << line;
    }
    // None of the refused loads may leave a half-built package behind under its name.
    EXPECT_EQ(UIPackage::GetByName("Bad"), nullptr);
}

TEST_F(UIPackageTest, StringSourceReplacesTheTextsOfComponentsBuiltAfterwards) {
    Sample();
    // Built before the strings are set, to show that objects already there keep their texts.
    auto before = UIPackage::CreateObject<GComponent>("Sample", "Main");
    ASSERT_TRUE(UIPackage::SetStringsSource(R"(<?xml version="1.0" encoding="utf-8"?>
<resources>
  <string name="tst01abcm1-txtTitle">EQUIPO</string>
  <string name="tst01abcm1-btnOk">Vale</string>
</resources>)"));
    auto after = UIPackage::CreateObject<GComponent>("Sample", "Main");
    EXPECT_EQ(after->GetChild("txtTitle")->text(), "EQUIPO");
    EXPECT_EQ(after->GetChild<GButton>("btnOk")->title(), "Vale");
    EXPECT_EQ(after->GetChild("txtCoins")->text(), "1234");  // no entry: the package's own
    EXPECT_EQ(before->GetChild("txtTitle")->text(), "WRECK CREW");
}

TEST_F(UIPackageTest, MalformedStringSourceIsRefusedAndTheStringsStay) {
    Sample();
    // A valid source first, so there is something that the refused ones could spoil.
    ASSERT_TRUE(UIPackage::SetStringsSource(
        R"(<resources><string name="tst01abcm1-txtTitle">EQUIPO</string></resources>)"));
    struct Case {
        const char* xml;
        const char* problem;
    };
    // The third case has a good entry before the bad one and must still be refused as a whole. It
    // spans three lines so that the line number in the message is checked too.
    const Case cases[] = {
        {"<resources><string name=\"a\">x</resources>", "line 1: not valid XML"},
        {"<strings/>", "root element <strings> should be <resources>"},
        {"<resources>\n<string name=\"a\">x</string>\n<text name=\"b\">y</text></resources>",
         "line 3: element <text>"},
        {"<resources><string>x</string></resources>", "<string> without a \"name\""},
    };
    for (const Case& c : cases) {
        LogCapture log;
        // The second argument is the name under which the source appears in the message.
        EXPECT_FALSE(UIPackage::SetStringsSource(c.xml, "Langue/es_ui")) << c.xml;
        EXPECT_TRUE(log.Contains(LogLevel::Error, std::string("UI strings Langue/es_ui: "))) << c.xml;
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.problem)) << c.xml;
    }
    // Texts are put in when a component is built, so it takes a new one to show which strings are
    // in force.
    auto main = UIPackage::CreateObject<GComponent>("Sample", "Main");
    EXPECT_EQ(main->GetChild("txtTitle")->text(), "EQUIPO");
}

}  // namespace
}  // namespace engine::gui::test
