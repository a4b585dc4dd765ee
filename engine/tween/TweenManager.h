#pragma once
// Owns and drives every tween. Created on first use, when it registers its per-frame step with the
// runtime (Phase::AfterUpdate: after the components' Update, before their LateUpdate). Tween
// records are pooled: once warmed up, creating, running and ending tweens allocates nothing per frame.
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/tween/TweenState.h"

namespace engine {

class TweenManager {
public:
    // Order of the tween step among the runtime's AfterUpdate systems.
    static constexpr int kSystemOrder = 0;
    // Records made up front, idle: a level's tweens alive at once fit, so that starting one in play does
    // not allocate; more grow the pool.
    static constexpr size_t kPreparedStates = 256;

    static TweenManager& inst();

    // A fresh record, driven from the next tween step on.
    TweenState* Spawn(TweenKind kind);
    // Kills the tweens tied to `target` (not those inside sequences: kill the sequence); returns how many.
    int KillTarget(const Object* target, bool complete);
    int KillAll(bool complete);
    // Ends every tween at once without calling back (tests, and resetting the whole world).
    void Clear();
    // Tweens alive and driven on their own (a sequence counts once, with its contents).
    int activeCount() const;

    // The per-frame step: scaled tweens advance by the frame's delta time, real-time ones by the
    // unscaled delta. Called by the runtime.
    void Update();

private:
    TweenManager();
    template <class Match>
    int KillWhere(Match match, bool complete);
    void Release(TweenState* s);
    void Compact();

    std::vector<std::unique_ptr<TweenState>> owned_;
    std::vector<TweenState*> active_;
    std::vector<TweenState*> idle_;
    bool updating_ = false;
};

}  // namespace engine
