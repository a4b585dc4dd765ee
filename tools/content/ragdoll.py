"""The ragdoll template of the shared skeleton ("Prefabs/Ragdoll/HumanRagdoll").

Workers, police and residents all use it: RagdollGenerator copies each bone's rigid body, collider and
character joint onto the dying character's bone of the same name. The colliders wrap the box pieces of
characters.py; the joint limits follow the clips' conventions (bones hang along -y, positive rotation
about x bends a knee backwards and swings a leg or arm backwards). The template is inactive and far
below the level, so its one live instance is never seen and never simulated.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import characters as ch  # noqa: E402
import kit  # noqa: E402
import rooms  # noqa: E402

RAGDOLL = "Prefabs/Ragdoll/HumanRagdoll"
HIDDEN_AT = (0, -5000, 0)

# bone: (mass, collider, joint limits (low twist, high twist, swing1, swing2) or None)
BOX, SPHERE, CAPSULE = "BoxCollider", "SphereCollider", "CapsuleCollider"
BODY = {
    ch.PELVIS: (3.0, (BOX, {"center": [0, 0.05, 0], "size": [0.95, 0.5, 0.6]}), None),
    ch.SPINE1: (3.0, (BOX, {"center": [0, 0.45, 0], "size": [1.1, 1.0, 0.66]}), (-30, 30, 20, 20)),
    ch.HEAD: (1.5, (SPHERE, {"center": [0, 0.68, 0], "radius": 0.56}), (-40, 40, 30, 30)),
    ch.L_UPPERARM: (0.8, (CAPSULE, {"center": [0, -0.3, 0], "radius": 0.18, "height": 0.7, "direction": 1}),
                    (-120, 60, 60, 60)),
    ch.R_UPPERARM: (0.8, (CAPSULE, {"center": [0, -0.3, 0], "radius": 0.18, "height": 0.7, "direction": 1}),
                    (-120, 60, 60, 60)),
    ch.L_FOREARM: (0.6, (CAPSULE, {"center": [0, -0.36, 0], "radius": 0.17, "height": 0.8, "direction": 1}),
                   (-120, 5, 10, 10)),
    ch.R_FOREARM: (0.6, (CAPSULE, {"center": [0, -0.36, 0], "radius": 0.17, "height": 0.8, "direction": 1}),
                   (-120, 5, 10, 10)),
    ch.L_THIGH: (1.6, (CAPSULE, {"center": [0, -0.38, 0], "radius": 0.22, "height": 0.8, "direction": 1}),
                 (-100, 30, 30, 30)),
    ch.R_THIGH: (1.6, (CAPSULE, {"center": [0, -0.38, 0], "radius": 0.22, "height": 0.8, "direction": 1}),
                 (-100, 30, 30, 30)),
    ch.L_CALF: (1.2, (CAPSULE, {"center": [0, -0.42, 0], "radius": 0.2, "height": 0.85, "direction": 1}),
                (-5, 120, 5, 5)),
    ch.R_CALF: (1.2, (CAPSULE, {"center": [0, -0.42, 0], "radius": 0.2, "height": 0.85, "direction": 1}),
                (-5, 120, 5, 5)),
}


def bone_components(bone):
    mass, (collider, shape), limits = BODY[bone]
    # Ragdolls touch only the rooms' solid blocks and the ground: they come to rest there and sleep,
    # while contacts with each other and with everything else would cost more than all the rest of a
    # level's physics.
    only_solids = -1 ^ (1 << rooms.SOLID_LAYER)
    # A limp body keeps trembling at its joint limits; below the threshold it counts as resting.
    # Ragdolls decide nothing: a run that draws nothing leaves them out of the physics.
    comps = [kit.comp("Rigidbody", cosmetic=True, mass=mass, drag=0.3, angularDrag=3.0, useGravity=True,
                      excludeLayers=only_solids, sleepThreshold=0.5),
             kit.comp(collider, **shape)]
    if limits:
        low, high, swing1, swing2 = limits
        comps.append(kit.comp(
            "CharacterJoint", connectedBody=kit.ref(ch.bone_path(ch.PARENT[bone])),
            axis=[1, 0, 0], swingAxis=[0, 0, 1],
            lowTwistLimit={"limit": low}, highTwistLimit={"limit": high},
            swing1Limit={"limit": swing1}, swing2Limit={"limit": swing2},
            enableProjection=False, projectionDistance=0.1))
    return comps


def ragdoll():
    root = kit.node("HumanRagdoll", HIDDEN_AT, active=False,
                    children=[ch.skeleton(bone_components=bone_components)])
    return root


def main():
    kit.write_asset(RAGDOLL + ".prefab", ragdoll())
    print("ragdoll:", RAGDOLL)


if __name__ == "__main__":
    main()
