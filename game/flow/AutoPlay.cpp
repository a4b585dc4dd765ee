/*
 * Enable installs the advancer each time and the bot only when buy is set; both are function-local
 * statics, so asking advancing() or buying() also creates them.
 */
#include "game/flow/AutoPlay.h"

#include "game/flow/AutoPlayBot.h"
#include "game/flow/LevelAdvancer.h"

namespace Game {

namespace {
LevelAdvancer& Advancer() {
    static LevelAdvancer advancer;
    return advancer;
}
AutoPlayBot& Bot() {
    static AutoPlayBot bot;
    return bot;
}
}  // namespace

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

}  // namespace Game
