#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/core/ProcessState.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace engine {

TweenManager& TweenManager::inst() {
    // Never destroyed: handles and callbacks may still reach it while other statics shut down.
    static TweenManager* manager = new TweenManager();
    return *manager;
}

TweenManager::TweenManager() {
    active_.reserve(kPreparedStates);
    owned_.reserve(kPreparedStates);
    idle_.reserve(kPreparedStates);
    for (size_t i = 0; i < kPreparedStates; ++i) {
        owned_.push_back(std::make_unique<TweenState>());
        idle_.push_back(owned_.back().get());
    }
    Runtime::inst().AddSystem(Phase::AfterUpdate, kSystemOrder, [this] { Update(); });
    ProcessState::inst().OnReset([this] { Clear(); }, {});
}

TweenState* TweenManager::Spawn(TweenKind kind) {
    TweenState* s;
    if (idle_.empty()) {
        owned_.push_back(std::make_unique<TweenState>());
        s = owned_.back().get();
        // Room for every state to come back, so that releasing one never allocates.
        if (idle_.capacity() < owned_.size()) idle_.reserve(std::max(owned_.size(), 2 * idle_.capacity()));
    } else {
        s = idle_.back();
        idle_.pop_back();
    }
    s->Begin(kind);
    active_.push_back(s);
    return s;
}

void TweenManager::Update() {
    const float scaled = Time::deltaTime(), unscaled = Time::unscaledDeltaTime();
    // Tweens created by callbacks during this step wait for the next one.
    const size_t n = active_.size();
    updating_ = true;
    for (size_t i = 0; i < n; ++i) {
        TweenState* s = active_[i];
        if (!s->inUse || s->parent || s->killed()) continue;
        s->Update(s->ignoreTimeScale ? unscaled : scaled);
    }
    updating_ = false;
    Compact();
}

template <class Match>
int TweenManager::KillWhere(Match match, bool complete) {
    int count = 0;
    // Completion callbacks may add tweens; those are not part of this kill.
    const size_t n = active_.size();
    for (size_t i = 0; i < n; ++i) {
        TweenState* s = active_[i];
        if (!s->inUse || s->parent || s->killed() || !match(*s)) continue;
        if (complete) s->Complete();
        s->Kill(true);
        ++count;
    }
    return count;
}

int TweenManager::KillTarget(const Object* target, bool complete) {
    if (!target) return 0;
    const LifeBlock* life = target->life();
    return KillWhere([life](const TweenState& s) { return s.target.lifeBlock() == life; }, complete);
}

int TweenManager::KillAll(bool complete) {
    return KillWhere([](const TweenState&) { return true; }, complete);
}

void TweenManager::Clear() {
    for (TweenState* s : active_)
        if (s->inUse && !s->parent) s->Kill(false);
    // From a tween callback, the step that is running releases them when it ends.
    if (!updating_) Compact();
}

int TweenManager::activeCount() const {
    int count = 0;
    for (const TweenState* s : active_)
        if (s->inUse && !s->parent && !s->killed()) ++count;
    return count;
}

void TweenManager::Release(TweenState* s) {
    for (TweenState::Child& c : s->children) Release(c.tween);
    s->Reset();
    idle_.push_back(s);
}

void TweenManager::Compact() {
    size_t kept = 0;
    for (TweenState* s : active_) {
        // Tweens inside a sequence leave this list; their sequence drives and releases them.
        if (!s->inUse || s->parent) continue;
        if (s->killed()) {
            Release(s);
            continue;
        }
        active_[kept++] = s;
    }
    active_.resize(kept);
}

}  // namespace engine
