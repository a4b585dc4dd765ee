#include "engine/physics/CosmeticIslandSolver.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

btScalar CosmeticIslandSolver::solveGroup(btCollisionObject** bodies, int numBodies,
                                          btPersistentManifold** manifolds, int numManifolds,
                                          btTypedConstraint** constraints, int numConstraints,
                                          const btContactSolverInfo& info, btIDebugDraw* debugDrawer,
                                          btDispatcher* dispatcher) {
    bool cosmetic = numBodies > 0;
    for (int i = 0; i < numBodies && cosmetic; ++i) {
        const Rigidbody* rb = PhysicsWorld::BodyOf(bodies[i]);
        cosmetic = rb && rb->cosmetic();
    }
    if (!cosmetic)
        return btSequentialImpulseConstraintSolver::solveGroup(bodies, numBodies, manifolds, numManifolds,
                                                               constraints, numConstraints, info, debugDrawer,
                                                               dispatcher);
    btContactSolverInfo fewer = info;
    fewer.m_numIterations = kCosmeticIterations;
    return btSequentialImpulseConstraintSolver::solveGroup(bodies, numBodies, manifolds, numManifolds,
                                                           constraints, numConstraints, fewer, debugDrawer,
                                                           dispatcher);
}

}  // namespace engine
