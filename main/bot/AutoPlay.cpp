/*
 * Owns the one level advancer and the one buying bot of the process and switches them on together
 * or apart.
 */
#include "main/bot/AutoPlay.h"

#include "engine/core/ProcessState.h"
#include "main/bot/AutoPlayBot.h"
#include "main/bot/LevelAdvancer.h"

namespace wreckcrew {

namespace {
// Built on first use, so the static reset object below does not depend on initialization order.
LevelAdvancer& Advancer() {
    static LevelAdvancer advancer;
    return advancer;
}
AutoPlayBot& Bot() {
    static AutoPlayBot bot;
    return bot;
}
// Neither plays after a process reset until enabled again.
const engine::ResetWithProcess autoPlayReset([] {
    Advancer().Uninstall();
    Bot().Uninstall();
});
}  // namespace

// Only adds: a later call with `buy` false leaves an installed bot running.
void AutoPlay::Enable(bool buy) {
    Advancer().Install();
    if (buy) Bot().Install();
}

bool AutoPlay::advancing() {
    return Advancer().installed();
}
bool AutoPlay::buying() {
    return Bot().installed();
}

}  // namespace wreckcrew
