/*
 * Drives a controller of the sample package's "Main" component and checks what a page change does
 * to its children, its listeners and the log. The fixture builds a new component for each test and
 * takes the controller from it, so a test starts on page "a", index 0.
 */
#include "UiTestSupport.h"
#include "engine/gui/Controller.h"
#include "engine/gui/GImage.h"

namespace engine::gui::test {
namespace {

class UiControllerTest : public UiTest {
protected:
    // The package must be loaded before an object can be created from it by name. A failed ASSERT
    // here makes the test body be skipped, so the tests use both members without checking them.
    void SetUp() override {
        UiTest::SetUp();
        Sample();
        main_ = UIPackage::CreateObject<GComponent>("Sample", "Main");
        ASSERT_NE(main_, nullptr);
        c1_ = main_->GetController("c1");
        ASSERT_NE(c1_, nullptr);
    }
    std::shared_ptr<GComponent> main_;
    Controller* c1_ = nullptr;
};

TEST_F(UiControllerTest, PageChangeAppliesTheGearsOfTheChildrenAndRestoresThemAfter) {
    auto coins = main_->GetChild("txtCoins");
    auto coin = main_->GetChild("imgCoin");
    // Read before the page changes, as the baseline that returning to page "a" must restore.
    const Color ownColour = coins->color();
    ASSERT_EQ(c1_->selectedPage(), "a");
    EXPECT_TRUE(coin->shownByGears());

    c1_->SetSelectedPage("b");
    EXPECT_EQ(c1_->selectedIndex(), 1);
    EXPECT_EQ(c1_->previousPage(), "a");
    EXPECT_EQ(coins->xy(), Vector2(400, 244));
    EXPECT_EQ(coins->color(), Color::FromBytes(0xC0, 0x20, 0x20));
    EXPECT_FALSE(coin->shownByGears());
    EXPECT_TRUE(coin->visible());  // its own flag is untouched

    c1_->SetSelectedIndex(0);
    EXPECT_EQ(coins->xy(), Vector2(180, 244));
    EXPECT_EQ(coins->color(), ownColour);
    EXPECT_TRUE(coin->shownByGears());
}

TEST_F(UiControllerTest, ChangeEventFiresOncePerRealChange) {
    std::vector<std::string> seen;
    c1_->onChanged.Add([&](EventContext& ctx) {
        // The cast throws unless the event data holds exactly a Controller*.
        seen.push_back(std::any_cast<Controller*>(ctx.data)->selectedPage());
        EXPECT_EQ(ctx.sender, main_.get());
    });
    c1_->SetSelectedPage("b");
    c1_->SetSelectedPage("b");
    // Index 0 is page "a", so three calls make two real changes.
    c1_->SetSelectedIndex(0);
    EXPECT_EQ(seen, (std::vector<std::string>{"b", "a"}));
}

TEST_F(UiControllerTest, UnknownPagesAreRefusedWithAWarning) {
    LogCapture log;
    c1_->SetSelectedPage("zz");
    c1_->SetSelectedIndex(5);
    c1_->SetSelectedIndex(-1);
    EXPECT_EQ(c1_->selectedIndex(), 0);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "has no page \"zz\""));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "has no page 5"));
}

}  // namespace
}  // namespace engine::gui::test
