/*
 * Reads a position, rotation or scale from a transform, changes what is needed and writes the
 * whole value back, since the setters take complete vectors. The copying helpers build on this:
 * SyncGlobal joins the world pose copy with one of two ways to match scale. The searches and
 * IsElder walk the hierarchy through children() and parent() and leave it unchanged. Apart from
 * the searches and IsElder, the functions dereference their transforms unchecked, so callers must
 * pass non-null ones.
 */
#include "foundation/ext/ZefTransformExt.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace foundation {

using engine::Transform;
using engine::Vector3;

void ZefTransformExt::SetX(Transform* t, float x) {
    Vector3 p = t->position();
    p.x = x;
    t->setPosition(p);
}

void ZefTransformExt::SetZ(Transform* t, float z) {
    Vector3 p = t->position();
    p.z = z;
    t->setPosition(p);
}

void ZefTransformExt::SetLocalX(Transform* t, float x) {
    Vector3 p = t->localPosition();
    p.x = x;
    t->setLocalPosition(p);
}

void ZefTransformExt::SetLocalY(Transform* t, float y) {
    Vector3 p = t->localPosition();
    p.y = y;
    t->setLocalPosition(p);
}

void ZefTransformExt::SetLocalZ(Transform* t, float z) {
    Vector3 p = t->localPosition();
    p.z = z;
    t->setLocalPosition(p);
}

void ZefTransformExt::SetLocalScaleY(Transform* t, float y) {
    Vector3 s = t->localScale();
    s.y = y;
    t->setLocalScale(s);
}

void ZefTransformExt::AddY(Transform* t, float y) {
    Vector3 p = t->position();
    p.y += y;
    t->setPosition(p);
}

// The first fmod keeps the sign of its input, so a negative angle is lifted by one turn before
// adding: -30 becomes 330, and adding 50 gives 380, stored as 20. The last fmod keeps the sign
// too: 10 plus -30 is stored as -20.
void ZefTransformExt::AddRotY(Transform* t, float y) {
    Vector3 e = t->localEulerAngles();
    float cur = std::fmod(e.y, 360.0f);
    if (cur < 0) cur += 360.0f;
    e.y = std::fmod(cur + y, 360.0f);
    t->setLocalEulerAngles(e);
}

void ZefTransformExt::SetLocalRotY(Transform* t, float y) {
    Vector3 e = t->localEulerAngles();
    e.y = y;
    t->setLocalEulerAngles(e);
}

void ZefTransformExt::SetLocalRotX(Transform* t, float x) {
    Vector3 e = t->localEulerAngles();
    e.x = x;
    t->setLocalEulerAngles(e);
}

// AglinScale takes the transform to change first, so the arguments stand in the opposite order to
// the pose copy above it.
void ZefTransformExt::SyncGlobal(Transform* source, Transform* target, bool useLocalScale) {
    SyncGlobalPosAndFacing(source, target);
    if (useLocalScale)
        target->setLocalScale(source->localScale());
    else
        AglinScale(target, source);
}

// A local scale counts relative to the current parent, so the scale is assigned while tfObj sits
// under tfTgt's parent. The former parent must be read before the first SetParent, or there would
// be nothing to return to.
void ZefTransformExt::AglinScale(Transform* tfObj, Transform* tfTgt) {
    Transform* own = tfObj->parent();
    tfObj->SetParent(tfTgt->parent(), true);
    tfObj->setLocalScale(tfTgt->localScale());
    tfObj->SetParent(own, true);
}

void ZefTransformExt::SyncGlobalPosAndFacing(Transform* source, Transform* target) {
    target->SetPositionAndRotation(source->position(), source->rotation());
}

void ZefTransformExt::SyncLocal(Transform* source, Transform* target) {
    target->setLocalPosition(source->localPosition());
    target->setLocalRotation(source->localRotation());
    target->setLocalScale(source->localScale());
}

void ZefTransformExt::ResetLocal(Transform* self) {
    self->setLocalPosition(Vector3::zero());
    self->setLocalRotation(engine::Quaternion::identity());
    self->setLocalScale(Vector3::one());
}

Transform* ZefTransformExt::Walk2Find(Transform* source, std::string_view name) {
    return Walk2Find(source, [name](Transform* t) { return t->name() == name; });
}

Transform* ZefTransformExt::Walk2Find(Transform* source, const Match& match) {
    if (!source) return nullptr;
    if (match(source)) return source;
    for (Transform* c : source->children())
        if (Transform* found = Walk2Find(c, match)) return found;
    return nullptr;
}

namespace {
// The early return after a hit prunes that subtree but not its siblings, which the caller's loop
// still visits. The match must accept a non-null transform; Walk2FindAll has checked the root.
void CollectAll(Transform* t, const ZefTransformExt::Match& match, bool searchChildIfMatch,
                std::vector<Transform*>& out) {
    bool hit = match(t);
    if (hit) out.push_back(t);
    if (hit && !searchChildIfMatch) return;
    for (Transform* c : t->children()) CollectAll(c, match, searchChildIfMatch, out);
}
}  // namespace

std::vector<Transform*> ZefTransformExt::Walk2FindAll(Transform* source, const Match& match,
                                                      bool searchChildIfMatch) {
    std::vector<Transform*> out;
    if (source) CollectAll(source, match, searchChildIfMatch, out);
    return out;
}

bool ZefTransformExt::IsElder(const Transform* s, const Transform* t) {
    if (!s || !t) return false;
    // Starting at the parent keeps a transform from counting as its own ancestor.
    for (const Transform* p = s->parent(); p; p = p->parent())
        if (p == t) return true;
    return false;
}

// Counting down keeps the indexes still to visit valid, even if a destroyed child leaves the list
// at once.
void ZefTransformExt::DestroyChildrens(Transform* t) {
    for (int i = t->childCount() - 1; i >= 0; --i) engine::Destroy(t->GetChild(i)->gameObject());
}

void ZefTransformExt::DestroyChildrensImmediate(Transform* t) {
    for (int i = t->childCount() - 1; i >= 0; --i) engine::DestroyImmediate(t->GetChild(i)->gameObject());
}

}  // namespace foundation
