#pragma once
// Bullet's sequential impulse solver, with fewer iterations for islands made only of cosmetic bodies:
// what only shows (ragdolls settling, debris) need not be as exact as what decides the game. Islands are
// solved one by one (no batching) so that the two kinds never share a solve.
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>

namespace engine {

class CosmeticIslandSolver : public btSequentialImpulseConstraintSolver {
public:
    static constexpr int kCosmeticIterations = 4;

    btScalar solveGroup(btCollisionObject** bodies, int numBodies, btPersistentManifold** manifolds,
                        int numManifolds, btTypedConstraint** constraints, int numConstraints,
                        const btContactSolverInfo& info, btIDebugDraw* debugDrawer,
                        btDispatcher* dispatcher) override;
};

}  // namespace engine
