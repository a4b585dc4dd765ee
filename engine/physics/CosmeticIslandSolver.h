#pragma once
// Bullet's sequential impulse solver, with fewer iterations for islands made only of cosmetic bodies:
// what only shows (ragdolls settling, debris) need not be as exact as what decides the game. Islands are
// solved one by one (no batching) so that the two kinds never share a solve.
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>

namespace engine {

class CosmeticIslandSolver : public btSequentialImpulseConstraintSolver {
public:
    static constexpr int kCosmeticIterations = 4;
    // The solver's working arrays start with room for an island of this many bodies (and contacts), so
    // that the first large island of a level does not allocate.
    static constexpr int kReservedBodies = 1024;

    CosmeticIslandSolver();

    btScalar solveGroup(btCollisionObject** bodies, int numBodies, btPersistentManifold** manifolds,
                        int numManifolds, btTypedConstraint** constraints, int numConstraints,
                        const btContactSolverInfo& info, btIDebugDraw* debugDrawer,
                        btDispatcher* dispatcher) override;
};

}  // namespace engine
