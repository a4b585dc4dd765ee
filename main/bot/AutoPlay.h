#pragma once
// The entry point of `--autoplay` and `--levels`: once enabled, every level moves on to the next one (or
// the replay) the way the result windows' buttons do; with `buy`, a bot also plays each level. Stays on
// for the process.
namespace wreckcrew {

class AutoPlay {
public:
    static void Enable(bool buy);
    static bool advancing();
    static bool buying();
};

}  // namespace wreckcrew
