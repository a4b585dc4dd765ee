/*
 * Chooses the iteration count for each group of bodies Bullet hands over, then leaves the solving
 * to the base class. A group gets the reduced count only if every object in it belongs to a
 * cosmetic Rigidbody; a single other body, such as a player touching debris, keeps the full count
 * for the whole group.
 */
#include "engine/physics/CosmeticIslandSolver.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

CosmeticIslandSolver::CosmeticIslandSolver() {
    m_tmpSolverBodyPool.reserve(kReservedBodies);
    m_tmpSolverContactConstraintPool.reserve(kReservedBodies);
    // Friction pools get double room because Bullet can add two friction rows for one contact.
    m_tmpSolverContactFrictionConstraintPool.reserve(2 * kReservedBodies);
    m_tmpSolverContactRollingFrictionConstraintPool.reserve(kReservedBodies);
    m_tmpSolverNonContactConstraintPool.reserve(kReservedBodies);
    m_orderTmpConstraintPool.reserve(kReservedBodies);
    m_orderFrictionConstraintPool.reserve(2 * kReservedBodies);
    m_orderNonContactConstraintPool.reserve(kReservedBodies);
    m_tmpConstraintSizesPool.reserve(kReservedBodies);
}

btScalar CosmeticIslandSolver::solveGroup(btCollisionObject** bodies, int numBodies,
                                          btPersistentManifold** manifolds, int numManifolds,
                                          btTypedConstraint** constraints, int numConstraints,
                                          const btContactSolverInfo& info, btIDebugDraw* debugDrawer,
                                          btDispatcher* dispatcher) {
    // An empty group starts as not cosmetic and keeps the full count, as does one holding an
    // object for which BodyOf finds no Rigidbody.
    bool cosmetic = numBodies > 0;
    for (int i = 0; i < numBodies && cosmetic; ++i) {
        const Rigidbody* rb = PhysicsWorld::BodyOf(bodies[i]);
        cosmetic = rb && rb->cosmetic();
    }
    if (!cosmetic)
        return btSequentialImpulseConstraintSolver::solveGroup(bodies, numBodies, manifolds, numManifolds,
                                                               constraints, numConstraints, info, debugDrawer,
                                                               dispatcher);
    // The settings are copied because the caller's are const and may serve other islands too; only
    // the iteration count differs.
    btContactSolverInfo fewer = info;
    fewer.m_numIterations = kCosmeticIterations;
    return btSequentialImpulseConstraintSolver::solveGroup(bodies, numBodies, manifolds, numManifolds,
                                                           constraints, numConstraints, fewer, debugDrawer,
                                                           dispatcher);
}

}  // namespace engine
