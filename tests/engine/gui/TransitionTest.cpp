/*
 * Checks the playing of the sample's "tIn" transition: keyframes, easing, repeats, stopping and
 * automatic start. SetUp builds the component once and keeps the objects the transition changes,
 * along with a counter for its "mid" hook. The tests then step the stage and compare the objects
 * with what the keyframes give at that time. One run lasts 0.6 s and the hook comes between 0.25 s
 * and 0.35 s.
 */
#include "UiTestSupport.h"
#include "engine/gui/Transition.h"

namespace engine::gui::test {
namespace {

class UiTransitionTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Sample();
        main_ = UIPackage::CreateObject<GComponent>("Sample", "Main");
        ASSERT_NE(main_, nullptr);
        t_ = main_->GetTransition("tIn");
        ASSERT_NE(t_, nullptr);
        panel_ = main_->GetChild("panel");
        ok_ = main_->GetChild("btnOk");
        coins_ = main_->GetChild("txtCoins");
        t_->SetHook("mid", [this] { ++hooks_; });
    }
    std::shared_ptr<GComponent> main_;
    // Belongs to main_, which must be kept for as long as this pointer is used.
    Transition* t_ = nullptr;
    std::shared_ptr<GObject> panel_, ok_, coins_;
    int hooks_ = 0;
};

TEST_F(UiTransitionTest, KeyframesApplyAtTheirTimesWithTheirEasingsAndThenComplete) {
    int done = 0;
    t_->Play([&] { ++done; });
    EXPECT_TRUE(t_->playing());
    EXPECT_FLOAT_EQ(panel_->alpha(), 0);      // time 0 applies at once
    EXPECT_EQ(ok_->xy(), Vector2(260, 790));  // not reached yet

    Frames(5, 0.05f);                                                    // 0.25 s
    EXPECT_NEAR(panel_->alpha(), 1 - 0.5f * 0.5f, 1e-3f);                // QuadOut at half time
    // The move starts at 0.2 s and takes 0.4 s, so an eighth of it is done: 1000 - 210 / 8 =
    // 973.75.
    EXPECT_NEAR(ok_->y(), 1000 + (790 - 1000) * (0.05f / 0.4f), 0.05f);  // linear, 0.05 s into it
    EXPECT_EQ(hooks_, 0);

    Frames(2, 0.05f);  // 0.35 s
    EXPECT_EQ(hooks_, 1);
    EXPECT_TRUE(coins_->visible());
    EXPECT_EQ(done, 0);

    Frames(5, 0.05f);  // 0.6 s
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(t_->playing());
    EXPECT_FLOAT_EQ(panel_->alpha(), 1);
    EXPECT_EQ(ok_->xy(), Vector2(260, 790));
    EXPECT_FALSE(coins_->visible());
    Frames(30, 0.05f);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(hooks_, 1);
}

TEST_F(UiTransitionTest, RunsTheNumberOfTimesAskedAndIgnoresThePausedEngine) {
    int done = 0;
    t_->Play([&] { ++done; }, 2);
    stage().Update(0, 0.3f);  // time scale 0: nothing moves
    EXPECT_EQ(hooks_, 0);
    // 1.1 s is past the hook of the second run but short of the 1.2 s that two runs need. The next
    // step of 0.15 s completes them.
    for (int i = 0; i < 11; ++i) stage().Update(0.1f, 0.1f);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(hooks_, 2);
    stage().Update(0.15f, 0.15f);
    EXPECT_EQ(done, 1);

    t_->SetIgnoreEngineTimeScale(true);
    t_->Play();
    for (int i = 0; i < 4; ++i) stage().Update(0, 0.1f);
    EXPECT_EQ(hooks_, 3);
}

TEST_F(UiTransitionTest, StopEitherJumpsToTheEndOrLeavesThingsWhereTheyAre) {
    struct Case {
        bool setToComplete, processCallback;
        float alpha;
        int done;
    };
    // An alpha of -1 stands for staying at whatever value the fade had reached. The two flags work
    // apart from each other: one sets the end state, the other makes the completion call.
    for (const Case c : {Case{true, false, 1, 0}, Case{false, true, -1, 1}, Case{true, true, 1, 1}}) {
        int done = 0;
        t_->Play([&] { ++done; });
        Frames(2, 0.05f);
        const float midway = panel_->alpha();
        t_->Stop(c.setToComplete, c.processCallback);
        EXPECT_FALSE(t_->playing());
        EXPECT_FLOAT_EQ(panel_->alpha(), c.alpha < 0 ? midway : c.alpha);
        EXPECT_EQ(done, c.done);
        // Steps past the normal end to show that a stopped run does not complete later.
        Frames(20, 0.05f);
        EXPECT_EQ(done, c.done);
    }
}

TEST_F(UiTransitionTest, AutoPlayStartsOnTheStageAndStopsOffIt) {
    // A count of -1 repeats without end, so in 1.5 s the hook comes round at least twice.
    t_->SetAutoPlay(true, -1);
    stage().root()->AddChild(main_);
    EXPECT_TRUE(t_->playing());
    Frames(30, 0.05f);
    EXPECT_GE(hooks_, 2);
    main_->RemoveFromParent();
    EXPECT_FALSE(t_->playing());
}

}  // namespace
}  // namespace engine::gui::test
