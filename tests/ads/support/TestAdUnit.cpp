/*
 * Simulates loading with a due time on the ad clock, where a negative value means that no load is
 * due to settle.
 */
#include "ads/support/TestAdUnit.h"

#include "ads/ADUtil.h"

namespace testing_support {

void TestAdUnit::LoadAd() {
    ADUnitBase::LoadAd();
    ++loadCalls;
    _loadDue = nextOutcome == Outcome::Hang ? -1 : Ad::ADUtil::realtimeSinceStartup + loadSec;
    Tick();
}

void TestAdUnit::Tick() {
    if (_loadDue < 0 || Ad::ADUtil::realtimeSinceStartup < _loadDue) return;
    // Cleared before the callback, so a load started from inside it keeps its own due time.
    _loadDue = -1;
    if (nextOutcome == Outcome::Fail)
        OnError(failReason);
    else
        OnLoaded();
}

void TestAdUnit::Show() {
    ADUnitBase::Show();
    ++showCalls;
}

void TestAdUnit::DisposeRawUnit() {
    _loadDue = -1;
    ++disposeCalls;
    ADUnitBase::DisposeRawUnit();
}

}  // namespace testing_support
