"""The one character skeleton every person of the game shares, and the police officer built on it.

A character is a root object (its components: animator, gameplay, agent ...) with one child "Model"
that holds the eleven "Bip001 ..." bones. Each bone carries its own box pieces, so the body moves and
falls apart with its bones (ragdolls add physics to exactly these bones). The root stands on its feet at
y = 0 and faces +z; the figure is about 4.1 units tall with a big head.

Use from other scripts:
    import characters as ch
    look = dict(ch.LOOKS["worker"])                 # colours of skin, shirt, pants, boots ...
    root = ch.character("DrillWorker", look,
                        attachments={ch.R_FOREARM: [drill_node]},   # extra children per bone
                        components=[...], children=[...])
    ch.bone_path(ch.HEAD)        # "Model/Bip001 Pelvis/Bip001 Spine1/Bip001 Head", for clips and refs
    ch.pose_clip({0.0: {ch.L_THIGH: (30, 0, 0)}, 0.5: {...}}, loop=True)   # a clip from bone poses
    ch.hand_pos()                # where an object held in the hand sits, in the forearm's frame
    ch.skeleton(look=None, bone_components=fn)   # bones only (ragdoll templates): fn(bone) -> components

Run as a script to write the police officer ("Prefabs/Enemy/Police") and the shared clips.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import kit  # noqa: E402

PELVIS = "Bip001 Pelvis"
L_THIGH = "Bip001 L Thigh"
L_CALF = "Bip001 L Calf"
R_THIGH = "Bip001 R Thigh"
R_CALF = "Bip001 R Calf"
L_UPPERARM = "Bip001 L UpperArm"
L_FOREARM = "Bip001 L Forearm"
R_UPPERARM = "Bip001 R UpperArm"
R_FOREARM = "Bip001 R Forearm"
SPINE1 = "Bip001 Spine1"
HEAD = "Bip001 Head"

# In the ragdoll generator's order.
BONES = [PELVIS, L_THIGH, L_CALF, R_THIGH, R_CALF, L_UPPERARM, L_FOREARM, R_UPPERARM, R_FOREARM, SPINE1, HEAD]

PARENT = {
    PELVIS: None,
    SPINE1: PELVIS,
    HEAD: SPINE1,
    L_UPPERARM: SPINE1,
    L_FOREARM: L_UPPERARM,
    R_UPPERARM: SPINE1,
    R_FOREARM: R_UPPERARM,
    L_THIGH: PELVIS,
    L_CALF: L_THIGH,
    R_THIGH: PELVIS,
    R_CALF: R_THIGH,
}

# Local offsets of each bone from its parent (left is -x, forward +z); the pelvis from the root.
OFFSET = {
    PELVIS: (0, 1.6, 0),
    SPINE1: (0, 0.3, 0),
    HEAD: (0, 0.95, 0),
    L_UPPERARM: (-0.68, 0.85, 0),
    L_FOREARM: (0, -0.62, 0),
    R_UPPERARM: (0.68, 0.85, 0),
    R_FOREARM: (0, -0.62, 0),
    L_THIGH: (-0.26, -0.1, 0),
    L_CALF: (0, -0.75, 0),
    R_THIGH: (0.26, -0.1, 0),
    R_CALF: (0, -0.75, 0),
}

HEIGHT = 4.1
# Animator culling: characters are animated in full only in frames that are drawn.
CULL_UPDATE_TRANSFORMS = 1

LOOKS = {
    # Yellow helmet, orange overalls (the helmet is an attachment the worker scripts add: see helmet()).
    "worker": {"skin": "#f2c29b", "shirt": "#f07a1a", "arms": "#f07a1a", "pants": "#e0641a",
               "boots": "#4a3020", "hands": "#6b4a2a", "hair": "#5a3a1e"},
    "police": {"skin": "#e8b48e", "shirt": "#1c2b57", "arms": "#1c2b57", "pants": "#141f40",
               "boots": "#111111", "hands": "#e8b48e", "hair": "#2b1d12"},
    "pyjamas": {"skin": "#f0c8a8", "shirt": "#9fc4f0", "arms": "#9fc4f0", "pants": "#7fa8de",
                "boots": "#f0f0f0", "hands": "#f0c8a8", "hair": "#7a4a22"},
    "sport": {"skin": "#d9a07a", "shirt": "#e8283c", "arms": "#d9a07a", "pants": "#222a38",
              "boots": "#f4f4f4", "hands": "#d9a07a", "hair": "#1e1410"},
}


def bone_path(bone):
    """Path of a bone from the character root."""
    chain = []
    b = bone
    while b:
        chain.append(b)
        b = PARENT[b]
    return "/".join(["Model"] + list(reversed(chain)))


def hand_pos():
    """Where a held object sits, in the forearm's frame (the forearm hangs along -y)."""
    return (0, -0.62, 0.05)


def _pieces(bone, look):
    """The box pieces of one bone."""
    c = look
    if bone == PELVIS:
        return [kit.box("Hips", (0, 0.05, 0), (0.95, 0.5, 0.6), c["pants"])]
    if bone == SPINE1:
        return [kit.box("Torso", (0, 0.45, 0), (1.1, 1.0, 0.66), c["shirt"]),
                kit.box("Belt", (0, -0.05, 0), (1.02, 0.12, 0.64), c["boots"])]
    if bone == HEAD:
        return [kit.box("Neck", (0, 0.05, 0), (0.4, 0.2, 0.4), c["skin"]),
                kit.box("Face", (0, 0.68, 0), (1.15, 1.1, 1.05), c["skin"]),
                kit.box("Hair", (0, 1.17, -0.06), (1.2, 0.22, 1.0), c["hair"]),
                kit.box("EyeL", (-0.24, 0.75, 0.53), (0.14, 0.2, 0.04), "#1a1a1a"),
                kit.box("EyeR", (0.24, 0.75, 0.53), (0.14, 0.2, 0.04), "#1a1a1a"),
                kit.box("Nose", (0, 0.58, 0.56), (0.14, 0.14, 0.1), c["skin"]),
                kit.box("Mouth", (0, 0.4, 0.53), (0.34, 0.07, 0.04), "#7a2a2a")]
    if bone in (L_UPPERARM, R_UPPERARM):
        return [kit.box("UpperArm", (0, -0.3, 0), (0.34, 0.68, 0.36), c["shirt"])]
    if bone in (L_FOREARM, R_FOREARM):
        return [kit.box("Forearm", (0, -0.28, 0), (0.3, 0.6, 0.32), c["arms"]),
                kit.box("Hand", (0, -0.66, 0), (0.32, 0.26, 0.34), c["hands"])]
    if bone in (L_THIGH, R_THIGH):
        return [kit.box("Thigh", (0, -0.38, 0), (0.42, 0.78, 0.46), c["pants"])]
    if bone in (L_CALF, R_CALF):
        return [kit.box("Calf", (0, -0.35, 0), (0.38, 0.7, 0.42), c["pants"]),
                kit.box("Boot", (0, -0.68, 0.08), (0.44, 0.26, 0.64), c["boots"])]
    return []


def skeleton(look=None, attachments=None, bone_components=None):
    """The "Model" child: the bone tree, with box pieces when `look` is given.

    attachments: {bone: [nodes]} extra children of a bone (tools, hats);
    bone_components: fn(bone) -> list of components for that bone (ragdoll physics).
    """
    attachments = attachments or {}

    def build(bone):
        kids = []
        if look is not None:
            kids += _pieces(bone, look)
        kids += attachments.get(bone, [])
        kids += [build(b) for b in BONES if PARENT[b] == bone]
        comps = bone_components(bone) if bone_components else None
        return kit.node(bone, OFFSET[bone], components=comps, children=kids)

    return kit.node("Model", children=[build(PELVIS)])


def character(name, look, attachments=None, components=None, children=None, tag=None, layer=None):
    """A whole character: root with `components`, "Model" with the bones, then `children`."""
    return kit.node(name, components=components, tag=tag, layer=layer,
                    children=[skeleton(look, attachments)] + list(children or []))


def helmet(color="#ffd21a"):
    """A worker's hard hat, to attach to HEAD."""
    return kit.node("Helmet", (0, 1.25, 0), children=[
        kit.box("Dome", (0, 0, 0), (1.28, 0.36, 1.18), color),
        kit.box("Brim", (0, -0.14, 0.12), (1.4, 0.08, 1.4), color),
        kit.box("Ridge", (0, 0.2, 0), (0.22, 0.08, 1.1), color)])


def police_cap():
    return kit.node("Cap", (0, 1.25, 0), children=[
        kit.box("Crown", (0, 0.05, 0), (1.26, 0.4, 1.16), "#17234a"),
        kit.box("Band", (0, -0.12, 0), (1.3, 0.1, 1.2), "#0c0c0c"),
        kit.box("Visor", (0, -0.14, 0.66), (1.0, 0.06, 0.4), "#0c0c0c"),
        kit.box("Badge", (0, 0.06, 0.59), (0.22, 0.2, 0.04), "#f2c230")])


def pose_curves(keys):
    """{time: {bone: euler}} -> clip curves (rotation keys per bone)."""
    per_bone = {}
    for t in sorted(keys):
        for bone, e in keys[t].items():
            per_bone.setdefault(bone, []).append((t, e))
    return [{"path": bone_path(b), "rotation": ks} for b, ks in per_bone.items()]


def pose_clip(keys, loop, length=None, events=None):
    """A clip from bone poses; its length defaults to the last key's time."""
    return kit.clip(length if length is not None else max(keys), loop, pose_curves(keys), events)


# Shared clips, by resource path.
CLIP_IDLE = "Animations/Human/Idle"
CLIP_WALK = "Animations/Human/Walk"
CLIP_AIM = "Animations/Human/Aim"


def write_shared_clips():
    kit.write_asset(CLIP_IDLE + ".anim", pose_clip({
        0.0: {SPINE1: (0, 0, 0), L_UPPERARM: (0, 0, -6), R_UPPERARM: (0, 0, 6)},
        0.8: {SPINE1: (3, 0, 0), L_UPPERARM: (0, 0, -9), R_UPPERARM: (0, 0, 9)},
        1.6: {SPINE1: (0, 0, 0), L_UPPERARM: (0, 0, -6), R_UPPERARM: (0, 0, 6)}}, loop=True))
    step = {L_THIGH: 32, R_THIGH: -32, L_CALF: 0, R_CALF: 28, L_UPPERARM: -28, R_UPPERARM: 28}
    a = {b: (v, 0, 0) for b, v in step.items()}
    b = {L_THIGH: (-32, 0, 0), R_THIGH: (32, 0, 0), L_CALF: (28, 0, 0), R_CALF: (0, 0, 0),
         L_UPPERARM: (28, 0, 0), R_UPPERARM: (-28, 0, 0)}
    kit.write_asset(CLIP_WALK + ".anim", pose_clip({0.0: a, 0.35: b, 0.7: a}, loop=True))
    # Both arms forward, the right hand holding the pistol at eye level; the left steadies it.
    aim = {R_UPPERARM: (-85, 0, 0), R_FOREARM: (-5, 0, 0), L_UPPERARM: (-80, 28, 0), L_FOREARM: (-15, 0, 0),
           SPINE1: (0, -8, 0), L_THIGH: (-8, 0, 0), R_THIGH: (8, 0, 0)}
    kit.write_asset(CLIP_AIM + ".anim", pose_clip({0.0: aim, 1.0: aim}, loop=True))


POLICE_PREFAB = "Prefabs/Enemy/Police"
POLICE_CONTROLLER = "Animations/Police/Police"


def _exists(header):
    return os.path.exists(os.path.join(kit.ROOT, header))


def pistol():
    """The police pistol in the right hand, muzzle "BulletSpawnPos" pointing forward."""
    return kit.node("Gun", hand_pos(), (90, 0, 0), children=[
        kit.box("Slide", (0, 0.02, 0.22), (0.16, 0.2, 0.62), "#2a2a2e"),
        kit.box("Grip", (0, -0.16, 0.02), (0.14, 0.3, 0.18), "#1a1a1a"),
        kit.node("BulletSpawnPos", (0, 0.04, 0.6))])


def write_police():
    kit.write_asset(POLICE_CONTROLLER + ".controller", kit.controller(
        [("IsWalking", "bool", False)],
        [{"name": "Walk", "motion": CLIP_WALK, "transitions": [kit.transition("Aim", [("IsWalking", "ifNot")])]},
         {"name": "Aim", "motion": CLIP_AIM, "transitions": [kit.transition("Walk", [("IsWalking", "if")])]}],
        "Walk"))
    gun_path = bone_path(R_FOREARM) + "/Gun"
    comps = [
        kit.comp("Police", _maxHp=100, _attackCooldown=1.0, _attackDamage=5,
                 _bulletSpawnPos=kit.ref(gun_path + "/BulletSpawnPos")),
        kit.comp("NavMeshAgent", speed=4.0, angularSpeed=360.0, acceleration=20.0, stoppingDistance=0.0),
        kit.comp("Animator", controller=POLICE_CONTROLLER, cullingMode=CULL_UPDATE_TRANSFORMS),
    ]
    if _exists("game/effects/GunIKSetter.h"):
        comps.append(kit.comp("GunIKSetter", _gun=kit.ref(gun_path)))
    if _exists("game/effects/RagdollGenerator.h") and os.path.exists(
            os.path.join(kit.ASSETS, "Prefabs/Ragdoll/HumanRagdoll.prefab")):
        comps.append(kit.comp("RagdollGenerator", _ragdollTemplate="Prefabs/Ragdoll/HumanRagdoll"))
    look = LOOKS["police"]
    root = character("Police", look, attachments={
        HEAD: [police_cap()],
        R_FOREARM: [pistol()],
        SPINE1: [kit.box("Badge", (-0.3, 0.75, 0.34), (0.18, 0.2, 0.04), "#f2c230"),
                 kit.box("Radio", (0.32, 0.72, 0.35), (0.14, 0.24, 0.06), "#0c0c0c")],
    }, components=comps)
    kit.write_asset(POLICE_PREFAB + ".prefab", root)


if __name__ == "__main__":
    write_shared_clips()
    write_police()
    print("characters: shared clips and", POLICE_PREFAB)
