/*
 * Counts frames whose configured target lies below MaxFPS, lowers the target once enough have
 * gathered, and raises it again from a delayed task. LateUpdate drives this, and _beCmpt stops its
 * counting while the target is lowered. The timers are keyed by the component's address, so one
 * removal clears them.
 */
#include "startup/screen/AutoFPS.h"

#include "engine/core/Application.h"
#include "engine/core/Archive.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Time.h"
#include "foundation/time/TimeManager.h"

namespace app {

ENGINE_REGISTER_COMPONENT(AutoFPS);

void AutoFPS::Serialize(engine::Archive& a) {
    a("MaxFPS", MaxFPS);
}

void AutoFPS::Awake() {
    _inst = this;
}

void AutoFPS::OnDestroy() {
    // The retry task captures this, so it has to go before the component does.
    RemoveHighTimers();
    if (_inst == this) _inst = nullptr;
}

void AutoFPS::LateUpdate() {
    if (_beCmpt) return;
    // With MaxFPS at 60, a target of 59 passes and 58 counts.
    if (engine::Application::targetFrameRate() < MaxFPS - 1) ++_failCnt;
    const float now = engine::Time::realtimeSinceStartup();
    // The fiftieth counted frame gets through at once, without waiting for the 15 seconds to end.
    if (_failCnt < CHECK_CNT && now - _lastCheckTime < CHECK_IVT) return;
    _lastCheckTime = now;
    // The count accumulates over periods; only a switch resets it.
    if (_failCnt < CHECK_CNT) return;
    // Switch first, schedule second: Turn2Cmpt removes this component's timers and would take the
    // new one with them.
    Turn2Cmpt();
    if (_autoCmptCnt <= 9)
        foundation::TimeManager::Schedule(
            HIGH_RETRY_DELAY, [this] { OnAutoHigh(); }, this);
}

void AutoFPS::RemoveHighTimers() {
    foundation::TimeManager::Remove(static_cast<const void*>(this));
}

void AutoFPS::Turn2Cmpt() {
    RemoveHighTimers();
    engine::Application::setTargetFrameRate(CMPT_FPS);
    _beCmpt = true;
    _failCnt = 0;
}

void AutoFPS::OnAutoHigh() {
    RemoveHighTimers();
    TryHighFPS();
}

void AutoFPS::TryHighFPS() {
    _beCmpt = false;
    engine::Application::setTargetFrameRate(MaxFPS);
}

}  // namespace app
