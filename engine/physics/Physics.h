#pragma once
// The physics settings and queries of the game. The world steps by itself once per fixed step; queries
// first bring it up to date with transforms moved since the last step.
#include <limits>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;

class Physics {
public:
    static constexpr int IgnoreRaycastLayer = 1 << 2;
    static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;
    static constexpr int AllLayers = ~0;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    static void setGravity(Vector3 g);
    // Dynamic bodies that fall below this height leave the game: their objects are switched off, so that
    // debris and bodies falling past the bottom of the world stop costing simulation. -Infinity: never.
    static void setKillHeight(float y);
    // Whether cosmetic bodies (Rigidbody::cosmetic) are simulated (default true). Off, they keep their
    // components but stay out of the world: they neither move nor touch anything, and cost nothing.
    static void setSimulateCosmetic(bool on);
    // Whether queries with QueryTriggerInteraction::UseGlobal report trigger colliders (default true).
    static void setQueriesHitTriggers(bool on);

    // Colliders on the two layers stop touching each other (or touch again); layers are 0..31.
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);

    // The closest collider along the ray from origin in direction (any length), within maxDistance.
    static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = Infinity,
                        int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction query = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance = Infinity,
                        int layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction query = QueryTriggerInteraction::UseGlobal);
    // Every collider along the ray, nearest first.
    static std::vector<RaycastHit> RaycastAll(
        Vector3 origin, Vector3 direction, float maxDistance = Infinity, int layerMask = DefaultRaycastLayers,
        QueryTriggerInteraction query = QueryTriggerInteraction::UseGlobal);
    // Every collider touching or inside the sphere, each once.
    static std::vector<Collider*> OverlapSphere(
        Vector3 position, float radius, int layerMask = AllLayers,
        QueryTriggerInteraction query = QueryTriggerInteraction::UseGlobal);
    // The same into `found` (emptied first), whose storage a caller can keep between queries.
    static void OverlapSphere(Vector3 position, float radius, std::vector<Collider*>& found,
                              int layerMask = AllLayers,
                              QueryTriggerInteraction query = QueryTriggerInteraction::UseGlobal);

    // One physics step of `step` seconds, as the runtime does once per fixed step.
    static void Simulate(float step);
    // Brings the world up to date with moved transforms without stepping.
    static void SyncTransforms();
};

}  // namespace engine
