#pragma once
// Transform helpers: one-component setters, copying placements between transforms, searches.
#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/Transform.h"

namespace foundation {

class ZefTransformExt {
public:
    using Match = std::function<bool(engine::Transform*)>;

    static void SetX(engine::Transform* t, float x);
    static void SetZ(engine::Transform* t, float z);
    static void SetLocalX(engine::Transform* t, float x);
    static void SetLocalY(engine::Transform* t, float y);
    static void SetLocalZ(engine::Transform* t, float z);
    static void SetLocalScaleY(engine::Transform* t, float y);
    static void AddY(engine::Transform* t, float y);
    // Local Euler y becomes (current y in 0..360 + y) mod 360.
    static void AddRotY(engine::Transform* t, float y);
    static void SetLocalRotY(engine::Transform* t, float y);
    static void SetLocalRotX(engine::Transform* t, float x);

    // Copies source's world position and rotation to target, then its local scale (useLocalScale) or
    // target's scale aligned to source's (AglinScale).
    static void SyncGlobal(engine::Transform* source, engine::Transform* target, bool useLocalScale);
    // Gives tfObj tfTgt's local scale as seen under tfTgt's parent, keeping tfObj's own parent.
    static void AglinScale(engine::Transform* tfObj, engine::Transform* tfTgt);
    static void SyncGlobalPosAndFacing(engine::Transform* source, engine::Transform* target);
    static void SyncLocal(engine::Transform* source, engine::Transform* target);
    static void ResetLocal(engine::Transform* self);

    // Depth first, source first, children in order; null when none.
    static engine::Transform* Walk2Find(engine::Transform* source, std::string_view name);
    static engine::Transform* Walk2Find(engine::Transform* source, const Match& match);
    static engine::Transform* WalkUntilFind(engine::Transform* source, std::string_view name) {
        return Walk2Find(source, name);
    }
    static engine::Transform* WalkUntilFind(engine::Transform* source, const Match& match) {
        return Walk2Find(source, match);
    }
    // All matches depth first; below a match the search goes on only with searchChildIfMatch.
    static std::vector<engine::Transform*> Walk2FindAll(engine::Transform* source, const Match& match,
                                                        bool searchChildIfMatch);

    // True when t is a strict ancestor of s.
    static bool IsElder(const engine::Transform* s, const engine::Transform* t);
    static bool CheckElder(const engine::Transform* s, const engine::Transform* t) { return IsElder(s, t); }

    // Destroys every child, last first: at the end of the frame, or at once.
    static void DestroyChildrens(engine::Transform* t);
    static void DestroyChildrensImmediate(engine::Transform* t);
};

}  // namespace foundation
