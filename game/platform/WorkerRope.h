#pragma once
// Draws a rope worker's rope as a chain of segments from the worker's "RopePivot" up to the platform's
// edge, after all movement of every frame. Segments are reused: surplus ones wait inactive in a cache.
// Without a worker (it died) the rope stays as it is.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"

namespace Game {

class RopeWorker;

class WorkerRope : public engine::Component {
    ENGINE_COMPONENT(WorkerRope)
public:
    static constexpr const char* ROPE_PIVOT_NAME = "RopePivot";
    // Segments of one rope, whatever the distance to the platform.
    static constexpr int kMaxSegments = 512;

    void Awake() override;
    // Only shows: a run that draws nothing leaves the rope as it is.
    void LateUpdate() override;

    void SetRope();
    // Turns the rope object for the moving pose, and back for the working pose.
    void RotateRope2Forward();
    void RotateRope2Backward();
    engine::Vector3 GetRopeConnectPos() const { return _ropeConnectPos; }
    float GetRopeTotalLength() const { return _ropeTotalLength; }
    void SetWorker(RopeWorker* worker);

    const std::vector<engine::Ref<engine::Transform>>& segments() const { return _lstRope; }
    size_t cachedSegmentCount() const { return _lstRopeCache.size(); }
    bool isOnForward() const { return _isOnForward; }

    void Serialize(engine::Archive& a) override;

private:
    engine::Transform* TakeSegment();

    engine::Ref<RopeWorker> _worker;
    float _ropeLength = 8.577407f;
    std::string _source;  // the template and object this rope came from, for error lines
    float _ropeScale = 0.26f;
    std::shared_ptr<engine::Prefab> _ropePrefab;
    engine::Ref<engine::Transform> _ropePivot;
    std::vector<engine::Ref<engine::Transform>> _lstRope;
    std::vector<engine::Ref<engine::Transform>> _lstRopeCache;
    engine::Vector3 _ropeConnectPos;
    float _ropeTotalLength = 0;
    bool _isOnForward = false;
};

}  // namespace Game
