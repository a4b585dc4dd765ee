/*
 * Checks the event hub: which listeners an event reaches, when it reaches them, and what happens
 * if one of them throws or removes another. SendEvent only hands an action to the main-thread
 * queue, so each test has to run Pass or Drain before a recorder can show a payload. The last test
 * checks the callback hand-off of ThirdThread directly.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "sdk/SdkTestSupport.h"
#include "sdk/ThirdEvent.h"
#include "sdk/ThirdThread.h"

using namespace ThirdSdk;

namespace {

class ThirdEventTest : public sdktest::SdkTest {
protected:
    ThirdEvent& bus = ThirdEvent::inst();
    sdktest::EventRecorder a, b;
    // Bound to the recorders' addresses, so a and b must be declared before the listeners.
    ThirdEventListener la{&a, &sdktest::EventRecorder::On};
    ThirdEventListener lb{&b, &sdktest::EventRecorder::On};
};

TEST_F(ThirdEventTest, ListenerAttachedTwiceIsCalledOnceAndTheLastRemovalDropsTheKey) {
    bus.AddListener(TET_FB_SHARE, la);
    bus.AddListener(TET_FB_SHARE, la);
    bus.SendEvent(TET_FB_SHARE, std::string("x"));
    queue.Drain();
    ASSERT_EQ(a.payloads.size(), 1u);
    EXPECT_EQ(std::any_cast<std::string>(a.payloads[0]), "x");

    bus.RemoveListener(TET_FB_SHARE, la);
    // Two adds made a single entry, so one removal is enough to empty the key.
    EXPECT_FALSE(bus.HasListener(TET_FB_SHARE));
    bus.SendEvent(TET_FB_SHARE);
    queue.Drain();
    EXPECT_EQ(a.payloads.size(), 1u);
}

TEST_F(ThirdEventTest, DeliveryIsLaterAndSeesTheListenersOfThatMoment) {
    bus.SendEvent(TET_FB_INVITE, true);
    bus.AddListener(TET_FB_INVITE, la);  // after the raise, before the delivery
    EXPECT_TRUE(a.payloads.empty());
    // A single pass is enough, because the delivery is one queued action that looks up the
    // listeners when it runs.
    queue.Pass();
    ASSERT_EQ(a.payloads.size(), 1u);
    EXPECT_TRUE(std::any_cast<bool>(a.payloads[0]));
}

TEST_F(ThirdEventTest, RaisedBeforeTheHandOffExistsIsDroppedForGood) {
    // Takes away the hand-off that SetUp installed. The raise below is not stored anywhere, so
    // installing a new one does not bring it back.
    ThirdThread::inst().SetMainThread({});
    bus.AddListener(TET_FB_SHARE, la);
    bus.SendEvent(TET_FB_SHARE);
    ThirdThread::inst().SetMainThread(
        ThirdEventMainThread([this](foundation::Action act) { queue.Push(std::move(act)); }));
    queue.Drain();
    EXPECT_TRUE(a.payloads.empty());
}

TEST_F(ThirdEventTest, RemovalDuringARaiseTakesEffectFromTheNextRaise) {
    bool removed = false;
    ThirdEventListener remover([&](std::any) {
        // The remover was added first and so runs before lb. If the delivery walked the live list,
        // lb would already miss this raise.
        if (!removed) bus.RemoveListener(TET_FB_SHARE, lb);
        removed = true;
    });
    bus.AddListener(TET_FB_SHARE, remover);
    bus.AddListener(TET_FB_SHARE, lb);
    bus.SendEvent(TET_FB_SHARE);
    queue.Drain();
    EXPECT_EQ(b.payloads.size(), 1u);  // the raise had already begun with it
    bus.SendEvent(TET_FB_SHARE);
    queue.Drain();
    EXPECT_EQ(b.payloads.size(), 1u);
}

TEST_F(ThirdEventTest, AThrowingListenerIsLoggedAndTheOthersStillRun) {
    bus.AddListener(TET_FB_SHARE,
                    ThirdEventListener([](std::any) { throw std::runtime_error("broken listener"); }));
    // Added after the throwing listener, so its payload shows that the delivery went on past the
    // exception.
    bus.AddListener(TET_FB_SHARE, lb);
    bus.SendEvent(TET_FB_SHARE);
    queue.Drain();
    EXPECT_EQ(b.payloads.size(), 1u);
    EXPECT_EQ(LogCount("broken listener", engine::LogLevel::Error), 1);
}

TEST_F(ThirdEventTest, CallbackHandOffSkipsANullCallback) {
    int got = 0;
    ThirdThread::inst().MainThreadRun(foundation::Multicast<void(int)>(), 5);
    ThirdThread::inst().MainThreadRun(foundation::Multicast<void(int)>([&](int v) { got = v; }), 7);
    // One and not two: the empty callback is skipped at the hand-off, before anything is queued.
    EXPECT_EQ(queue.waiting(), 1u);
    queue.Drain();
    EXPECT_EQ(got, 7);
}

}  // namespace
