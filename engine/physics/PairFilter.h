#pragma once
// Decides which pairs of Bullet objects the broadphase keeps: the layer matrix with each side's
// include/exclude masks (the higher layerOverridePriority settles a disagreement, a tie refuses), never
// two parts of the same body, and only pairs where something can happen: a dynamic body is involved, or
// a trigger meets something while one of the two moves.
#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>

namespace engine {

class PairFilter : public btOverlapFilterCallback {
public:
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
};

}  // namespace engine
