/*
 * Stretches a chain of segments from the rope's pivot to the platform, after the frame's movement.
 * SetRope asks the platform for the connection point, matches the number of segments to the
 * distance, turns the pivot towards the point and spaces the segments along the pivot's up axis.
 * Awake must have found the pivot and SetWorker must have named the worker, or nothing is redrawn.
 */
#include "game/platform/WorkerRope.h"

#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/Archive.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/CountLimit.h"
#include "engine/core/GameObject.h"
#include "game/platform/RopeWorker.h"
#include "game/platform/WorkPlatform.h"

namespace Game {

using engine::Transform;
using engine::Vector3;

ENGINE_REGISTER_COMPONENT(WorkerRope);

void WorkerRope::Serialize(engine::Archive& a) {
    a("_ropeLength", _ropeLength);
    a("_ropeScale", _ropeScale);
    a("_ropePrefab", _ropePrefab);
    if (a.reading()) _source = a.context().source() + ": " + a.where();
}

void WorkerRope::Awake() {
    _ropePivot = engine::Ref<Transform>(transform()->Find(ROPE_PIVOT_NAME));
    // Turns the segment length into world units, to compare with world distances; running this
    // twice would scale it twice.
    _ropeLength *= transform()->lossyScale().y;
    // Room for a long rope without growing the lists during play.
    _lstRope.reserve(16);
    _lstRopeCache.reserve(16);
}

void WorkerRope::SetWorker(RopeWorker* worker) {
    _worker = engine::Ref<RopeWorker>(worker);
}

void WorkerRope::RotateRope2Forward() {
    // Without this check a second call would turn the rope back again.
    if (_isOnForward) return;
    _isOnForward = true;
    transform()->Rotate(Vector3(0.0f, 180.0f, 0.0f));
}

void WorkerRope::RotateRope2Backward() {
    if (!_isOnForward) return;
    _isOnForward = false;
    transform()->Rotate(Vector3(0.0f, -180.0f, 0.0f));
}

Transform* WorkerRope::TakeSegment() {
    // Cached segments still hang under the pivot, so they only need switching on; entries whose
    // object is gone are dropped.
    while (!_lstRopeCache.empty()) {
        engine::Ref<Transform> t = _lstRopeCache.back();
        _lstRopeCache.pop_back();
        if (!t) continue;
        t->gameObject()->SetActive(true);
        return t.get();
    }
    if (!_ropePrefab) return nullptr;
    return engine::Instantiate(_ropePrefab, _ropePivot.get())->transform();
}

void WorkerRope::LateUpdate() {
    if (engine::Application::showsCosmetics()) SetRope();
}

void WorkerRope::SetRope() {
    WorkPlatform* platform = WorkPlatform::inst();
    if (!_worker || !_ropePivot || !platform || _ropeLength <= 0) return;
    _ropeConnectPos = platform->GetRopeConnectPos(_worker->transform()->position());
    const Vector3 pivot = _ropePivot->position();
    const float length = Vector3::Distance(pivot, _ropeConnectPos);
    _ropeTotalLength = length;
    // A platform far away (bad data, a body flung off) must not turn into millions of segments.
    const int n = engine::CountLimit::BoundLazily(std::floor(length / _ropeLength), kMaxSegments - 1, [this] {
        return (_source.empty() ? gameObject()->name() : _source) + ": rope segments";
    });
    // The extra one is the partial end piece: a length of 20 with segments of 8 gives n = 2 and
    // three segments.
    const size_t needed = static_cast<size_t>(n) + 1;
    const Vector3 fullScale(_ropeScale, _ropeScale, _ropeScale);
    while (_lstRope.size() < needed) {
        Transform* segment = TakeSegment();
        if (!segment) return;
        segment->setLocalScale(fullScale);
        segment->setLocalPosition(Vector3::zero());
        _lstRope.emplace_back(segment);
    }
    while (_lstRope.size() > needed) {
        engine::Ref<Transform> segment = _lstRope.back();
        _lstRope.pop_back();
        if (!segment) continue;
        segment->gameObject()->SetActive(false);
        segment->setLocalPosition(Vector3::zero());
        _lstRopeCache.push_back(segment);
    }
    const Vector3 dir = _ropeConnectPos - pivot;
    // A zero-length rope has no direction, so the pivot keeps its last rotation.
    if (dir.sqrMagnitude() > 0.0f)
        _ropePivot->setRotation(engine::Quaternion::FromToRotation(Vector3::up(), dir.normalized()));
    const float worldScaleY = transform()->lossyScale().y;
    for (size_t i = 0; i < _lstRope.size(); ++i) {
        Transform* segment = _lstRope[i].get();
        if (!segment) continue;
        Vector3 local = segment->localPosition();
        // Divides out the scale applied in Awake, as this position is local.
        local.y = worldScaleY != 0.0f ? _ropeLength * static_cast<float>(i) / worldScaleY : 0.0f;
        segment->setLocalPosition(local);
        if (i + 1 < _lstRope.size()) {
            segment->setLocalScale(fullScale);
        } else {
            float rest = (length - static_cast<float>(n) * _ropeLength) / _ropeLength * _ropeScale;
            // Written as a negation so that NaN also ends at full scale, as does the oversized
            // rest of a rope cut at the segment limit. Normally the rest is a fraction: 4 left of
            // 8 gives half of _ropeScale.
            if (!(rest >= 0.0f && rest <= _ropeScale)) rest = _ropeScale;
            segment->setLocalScale(Vector3(_ropeScale, rest, _ropeScale));
        }
    }
}

}  // namespace Game
